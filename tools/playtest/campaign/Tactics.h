#pragma once

#include "battle/rules/BattleSimulation.h"

namespace Playtest {

/// Chooses as an attentive player would, from what the screen shows: it aims at weaknesses, heals the hurt, guards
/// against an omen and minds its MP. It looks no turn ahead and knows no enemy's plan.
Sorvanta::BattleChoice ChooseSensibly(Sorvanta::BattleModel& model, const Sorvanta::BattleLogicCharaData& chara);

/// Whether the effect lessens the damage that the whole party takes from a spell of that attribute.
bool IsPartyGuard(const Sorvanta::OptionalEffect& effect, Sorvanta::BattleAttribute attribute);

/// The damage of the card's attack on one enemy as a multiple of the caster's power, when `enemyCount` stand.
float StrengthAgainst(const Sorvanta::BattleLogicSpellData& card, Sorvanta::BattleAttribute attribute, int enemyCount);

} // namespace Playtest
