#pragma once

#include "battle/rules/BattleSimulation.h"
#include "core/state/OwnedBattleCharaData.h"

namespace Playtest {

/// Characters and the cards that they hold, apart from any save.
struct Party {
    /// A copy of the player's.
    static Party OfPlayer();
    /// The playable characters at their limits, with every card that a reward gives.
    static Party FullyGrown();

    /// Deals the cards into decks that suit the quest: a few heals, guards and passive cards, and the best attacks.
    void BuildDecksFor(int questId);
    /// Plays the quest once and leaves its end in the battle model. No save is touched.
    bool Wins(int questId, const Sorvanta::BattleSimulation& simulation) const;
    int WinsOutOf(int battles, int questId, const Sorvanta::BattleSimulation& simulation) const;

    std::vector<Sorvanta::OwnedBattleCharaData> charas;
    std::vector<Sorvanta::OwnedSpellData> cards;
};

} // namespace Playtest
