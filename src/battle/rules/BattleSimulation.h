#pragma once

#include "battle/rules/BattleModel.h"

#include <functional>

namespace Sorvanta {

/// What a party member does in a turn.
struct BattleChoice {
    int spellId = 0;
    int enemyIndex = 0;
};

/// What auto battle chooses: the member's last card, at the first living enemy.
BattleChoice ChooseAsAutoMode(const BattleModel& model, const BattleLogicCharaData& chara);

/// Plays the model's battle with no screen, for tools and tests.
struct BattleSimulation {
    /// Asked for each living party member, after the enemies have planned. It may respell through the model.
    std::function<BattleChoice(BattleModel&, const BattleLogicCharaData&)> choose = ChooseAsAutoMode;
    /// Told after each turn, while its scripts are still queued.
    std::function<void(const BattleModel&)> onTurnResolved{};
    /// Two sides that only heal would go on for ever.
    int maxTurns = 200;

    /// Plays an initialized battle to its end; undecided when the turns run out. The model keeps the final state.
    BattleOutcome Play() const;
    /// Plays one turn, without going on to the next.
    void PlayTurn() const;
};

} // namespace Sorvanta
