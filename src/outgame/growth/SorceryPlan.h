#pragma once

#include "core/state/OwnedBattleCharaData.h"
#include "outgame/growth/PerStat.h"

namespace Sorvanta {

/// Sorcery steps that the player has picked but not paid for. Nothing changes until it is fixed.
class SorceryPlan {
public:
    SorceryPlan() = default;
    explicit SorceryPlan(const OwnedBattleCharaData& chara) : planned(chara) {}

    /// The bonus with the steps so far.
    int TempPlus(CharaStat stat) const { return planned.Plus(stat); }
    /// What the stat's next step costs; 0 at the maximum.
    int RequiredSorceryItemQuantity(CharaStat stat) const { return planned.RequiredSorceryItemQuantity(stat); }
    /// The stock that is not yet set aside.
    int RestItemQuantity(CharaStat stat) const;
    bool HasSteps() const;

    bool CanAddStep(CharaStat stat) const;
    /// Does nothing when it cannot.
    void AddStep(CharaStat stat);
    /// Charges for the steps and gives them to the character, which leaves the plan empty. False, with nothing changed,
    /// when there are none or they cannot be paid for. The caller saves.
    bool Fix();

private:
    /// A copy of the character, as it would be.
    OwnedBattleCharaData planned;
    PerStat<int> consumeItemQuantities;
};

} // namespace Sorvanta
