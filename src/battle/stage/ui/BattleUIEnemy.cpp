/*
 * Keeps one status plate for each enemy and passes updates to it by slot. `CreateEnemyStatus`
 * builds the list from the battle model, and a plate's place in that list is its slot from then
 * on. The other methods look plates up through `PlateAt`, which gives null for a slot out of range
 * or without a plate, so such calls do nothing.
 */
#include "battle/stage/ui/BattleUIEnemy.h"

#include "battle/rules/BattleModel.h"
#include "battle/stage/ui/BattleBanners.h"
#include "battle/stage/ui/BattleEnemyStatus.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void BattleUIEnemy::Describe(Fields<BattleUIEnemy>& fields)
{
    fields.Require("uiHolderTr", &BattleUIEnemy::uiHolderTr);
    fields.Add("enemyStatusTemplate", &BattleUIEnemy::enemyStatusTemplate);
    fields.Add("bossAppearsUiTemplate", &BattleUIEnemy::bossAppearsUiTemplate);
}

void BattleUIEnemy::CreateEnemyStatus()
{
    // `AddPlate` appends, so plates left from before would shift the new ones to wrong slots.
    // Slots follow the order of the model's list while later updates use `enemy.index`, so the two
    // must agree.
    DestroyPlates();
    for (const BattleLogicEnemyData& enemy : BattleModel::Instance().EnemyDataList()) {
        // An enemy whose index has no position, such as index 3 with three positions, still gets a
        // plate to keep the slots aligned. With no point to follow, it stays parked off screen.
        if (const auto plate = AddPlate(enemy.index < std::ssize(EnemyTrs()) ? EnemyTrs()[enemy.index] : nullptr))
            plate->SetUp(enemy);
    }
}

void BattleUIEnemy::DestroyPlates()
{
    for (const Ref<BattleEnemyStatus>& plate : std::exchange(enemyStatusList, {})) {
        if (plate)
            plate->Object().Destroy();
    }
}

Ref<BattleEnemyStatus> BattleUIEnemy::AddPlate(Ref<GameObject> point)
{
    // Even an empty result is stored, so that the plates after it keep their slots.
    const Ref<BattleEnemyStatus> plate = enemyStatusList.emplace_back(enemyStatusTemplate.Instantiate(uiHolderTr));
    if (plate)
        FollowOnScreen(plate->Object(), std::move(point), mainCamera, 0);
    return plate;
}

void BattleUIEnemy::UpdateAllEnemyStatuses()
{
    for (const BattleLogicEnemyData& enemy : BattleModel::Instance().EnemyDataList())
        UpdatePlate(enemy.index, enemy, false);
}

void BattleUIEnemy::UpdateAllEnemyStatuses(const BattleSideState& enemyDataList, bool isImmediate)
{
    // This overload takes the slot from the order of the list, so the list must hold the enemies
    // in slot order, with none left out.
    for (int index = 0; const BattleUnitState& enemy : enemyDataList)
        UpdatePlate(index++, enemy, isImmediate);
}

void BattleUIEnemy::SetEnemyTargetActive(int index, bool isActive)
{
    if (BattleEnemyStatus* plate = PlateAt(index))
        plate->SetTargetActive(isActive);
}

void BattleUIEnemy::ShowEnemyEffectivity(int index, BattleDamageElementType elementType)
{
    if (BattleEnemyStatus* plate = PlateAt(index))
        plate->ShowEffectivity(elementType);
}

void BattleUIEnemy::HideEnemyStatus(int index)
{
    if (BattleEnemyStatus* plate = PlateAt(index))
        plate->Hide();
}

void BattleUIEnemy::ShowEnemyStatusAgain(int index)
{
    if (BattleEnemyStatus* plate = PlateAt(index))
        plate->Show();
}

void BattleUIEnemy::HideEnemyStatusesTemporarily(const std::vector<int>& ignoreIndexes)
{
    for (int index = 0; index < std::ssize(enemyStatusList); ++index) {
        // With three plates and `ignoreIndexes` holding 1, plates 0 and 2 are hidden and plate 1
        // is left as it was.
        if (BattleEnemyStatus* plate = PlateAt(index); plate && std::ranges::count(ignoreIndexes, index) == 0)
            plate->HideTemporarily();
    }
}

void BattleUIEnemy::ShowAllEnemyStatusesTemporarilyHidden()
{
    // Nothing records which plates were hidden, so the call goes to every plate, the ignored ones
    // included.
    for (const Ref<BattleEnemyStatus>& plate : enemyStatusList) {
        if (plate)
            plate->ShowTemporarily();
    }
}

Subscription BattleUIEnemy::ShowBossAppearsUiAsObservable(Action onCompleted)
{
    return ShowBanner(bossAppearsUiTemplate, *uiHolderTr, std::move(onCompleted));
}

BattleEnemyStatus* BattleUIEnemy::PlateAt(int index) const
{
    // The pointer is for use at once: the list does not keep a plate alive, and `DestroyPlates`
    // ends it.
    return index >= 0 && index < std::ssize(enemyStatusList) ? enemyStatusList[index].Get() : nullptr;
}

void BattleUIEnemy::UpdatePlate(int index, const BattleUnitState& data, bool isImmediate)
{
    BattleEnemyStatus* plate = PlateAt(index);
    if (!plate)
        return;
    if (isImmediate)
        plate->UpdateInfoImmediately(data);
    else
        plate->UpdateInfo(data);
    // The icon has no counting form, so it is refreshed the same way in both cases.
    plate->UpdateSituationIcon(data);
}

} // namespace Sorvanta
