/*
 * Builds the prototype's plates afresh for a set of points, and takes them down again by index.
 */
#include "devtools/prototype/BattleProtoWidgets.h"

#include "battle/stage/ui/BattleEnemyStatus.h"
#include "platform/data/Fields.h"

namespace BattleProto {

void BattleProtoCharaStatus::Describe(Fields<BattleProtoCharaStatus>& fields)
{
    fields.Require("targetObj", &BattleProtoCharaStatus::targetObj);
}

void BattleProtoEnemyPlates::CreateEnemyStatus(std::span<const Ref<GameObject>> enemyTrs)
{
    DestroyPlates();
    for (const Ref<GameObject>& point : enemyTrs) {
        // A point that gets no plate is passed over.
        if (const Ref<BattleEnemyStatus> plate = AddPlate(point))
            plate->SetUp();
    }
}

void BattleProtoEnemyPlates::ClearAllEnemyStatuses()
{
    for (int index = 0; index < std::ssize(enemyStatusList); ++index)
        HideEnemyStatus(index);
    // Hiding goes by position in this list, so it is emptied only after the loop.
    enemyStatusList.clear();
}

} // namespace BattleProto
