#pragma once

#include "battle/rules/BattleUnitState.h"
#include "battle/stage/flow/BattleUISubBase.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class BattleBossAppearsUI;
class BattleEnemyStatus;

/// The enemies' part of the battle UI: their plates and the boss banner. A slot without a plate is ignored.
class BattleUIEnemy : public BattleUISubBase {
public:
    static void Describe(Fields<BattleUIEnemy>& fields);

    /// Replaces the plates by those of the battle model's enemies.
    void CreateEnemyStatus();
    /// Counting, from the battle model's enemies.
    void UpdateAllEnemyStatuses();
    void UpdateAllEnemyStatuses(const BattleSideState& enemyDataList, bool isImmediate);
    void SetEnemyTargetActive(int index, bool isActive);
    void ShowEnemyEffectivity(int index, BattleDamageElementType elementType);
    void HideEnemyStatus(int index);
    void ShowEnemyStatusAgain(int index);
    void HideEnemyStatusesTemporarily(const std::vector<int>& ignoreIndexes);
    void ShowAllEnemyStatusesTemporarilyHidden();
    /// Disposing the result destroys the banner.
    Subscription ShowBossAppearsUiAsObservable(Action onCompleted);

protected:
    void DestroyPlates();
    /// Appends a plate that follows the point. Empty without a template.
    Ref<BattleEnemyStatus> AddPlate(Ref<GameObject> point);

    /// By slot.
    std::vector<Ref<BattleEnemyStatus>> enemyStatusList;

private:
    BattleEnemyStatus* PlateAt(int index) const;
    void UpdatePlate(int index, const BattleUnitState& data, bool isImmediate);

    Ref<GameObject> uiHolderTr;
    TemplateOf<BattleEnemyStatus> enemyStatusTemplate;
    TemplateOf<BattleBossAppearsUI> bossAppearsUiTemplate;
};

} // namespace Sorvanta
