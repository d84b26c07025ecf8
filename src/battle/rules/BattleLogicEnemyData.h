#pragma once

#include "battle/rules/BattleLogicUnitDataBase.h"

namespace Sorvanta {

/// An enemy, with the triggers that choose its spell each turn.
class BattleLogicEnemyData : public BattleLogicUnitDataBase {
public:
    /// Spells without a released row are left out, with their triggers.
    BattleLogicEnemyData(const Excel::EnemyMaster::Param& master, int index);

    const Excel::EnemyMaster::Param& Master() const { return *master; }
    int ResourceImageId() const { return master->imageId; }
    /// One trigger for each spell at the front of the spell list.
    const InlineVector<EnemyTriggerType, 10>& TriggerList() const { return triggerList; }
    /// The first spell whose trigger holds in that turn of the wave, or null.
    const BattleLogicSpellData* PlanSpell(int turn) const;

private:
    bool Holds(EnemyTriggerType trigger, int turn) const;

    const Excel::EnemyMaster::Param* master;
    InlineVector<EnemyTriggerType, 10> triggerList;
};

} // namespace Sorvanta
