#pragma once

#include "battle/rules/BattleLogicSpellData.h"
#include "battle/rules/BattleUnitState.h"

#include <vector>

namespace Sorvanta {

/// A live unit of either side: its state, and the attribute and spells that snapshots leave out.
class BattleLogicUnitDataBase : public BattleUnitState {
public:
    BattleAttribute Attribute() const { return attribute; }
    /// A character's whole deck; an enemy's triggered spells and then its passive one.
    const std::vector<BattleLogicSpellData>& SpellList() const { return spellList; }

    /// The chance per mille to resist an ailment that would have taken hold.
    int GetToleranceToSickRate(BattleEffectType effectType) const;
    /// The same for Death, which the enemies of the last wave always resist.
    int GetToleranceToDeathRate(bool isLastWave) const;
    /// Raises the maxima and base values by the passive effects of the spells, and refills HP and MP.
    void ApplyPassiveBuffParameters();

    /// The assets that the unit's spells may show, each once.
    std::vector<int> DistinctEffectIds() const;
    std::vector<int> DistinctCameraWorkIds() const;
    std::vector<int> DistinctSupportCharaIds() const;

protected:
    BattleAttribute attribute{};
    std::vector<BattleLogicSpellData> spellList;

private:
    std::vector<int> DistinctIds(int Excel::SpellcardMaster::Param::*column) const;
};

/// Live units picked out for something. An attack's list may name a unit more than once.
using BattleUnitList = SmallVector<BattleLogicUnitDataBase*, 2 * battleSlotCount>;

} // namespace Sorvanta
