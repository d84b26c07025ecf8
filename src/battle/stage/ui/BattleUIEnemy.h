#pragma once

#include "battle/rules/BattleUnitState.h"
#include "battle/stage/flow/BattleUISubBase.h"

namespace Sorvanta {

/// The enemies' part of the battle UI: their plates and the boss banner.
class BattleUIEnemy : public BattleUISubBase {
public:
    void CreateEnemyStatus() {}
    void UpdateAllEnemyStatuses() {}
    void UpdateAllEnemyStatuses(const BattleSideState&, bool /*isImmediate*/) {}
    void SetEnemyTargetActive(int /*index*/, bool /*isActive*/) {}
    void HideEnemyStatus(int /*index*/) {}
    void ShowEnemyStatusAgain(int /*index*/) {}
    void HideEnemyStatusesTemporarily(const std::vector<int>& /*ignoreIndexes*/) {}
    void ShowAllEnemyStatusesTemporarilyHidden() {}
    Subscription ShowBossAppearsUiAsObservable(Action onCompleted)
    {
        return Listen(AfterSeconds(1), std::move(onCompleted));
    }
};

} // namespace Sorvanta
