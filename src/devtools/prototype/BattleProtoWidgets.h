#pragma once

#include "battle/stage/ui/BattleBanners.h"
#include "battle/stage/ui/BattleUIEnemy.h"

// The widgets that only the prototype has.
namespace BattleProto {

using namespace Sorvanta;

/// Stands over a party member, and marks it while it is the target.
class BattleProtoCharaStatus : public Component {
public:
    static void Describe(Fields<BattleProtoCharaStatus>& fields);

    void SetUp() { SetTargetActive(false); }
    void SetTargetActive(bool isActive) { targetObj->SetActive(isActive); }

private:
    Ref<GameObject> targetObj;
};

/// Closes a wave.
class BattleProtoEnemiesDestroyedUI : public BattleBanner {};

/// The battle's enemy plates, with no units behind them.
class BattleProtoEnemyPlates : public BattleUIEnemy {
public:
    /// Replaces the plates by one for each point.
    void CreateEnemyStatus(std::span<const Ref<GameObject>> enemyTrs);
    /// Fades the plates out and forgets them.
    void ClearAllEnemyStatuses();
};

} // namespace BattleProto
