#pragma once

#include "content/master/OptionalEffect.h"
#include "core/define/CharaStat.h"

namespace Sorvanta {

/// Whether the effect raises the stat in that way, just by its card being in the deck.
inline bool RaisesPassively(const OptionalEffect& effect, CommonLibrary::CharaStat stat, BattleEffectLogic logic)
{
    using enum BattleEffectType;
    static constexpr std::array typeByStat{PassiveHpUp, PassiveMpUp, PassivePowerUp, PassiveSpeedUp};
    return effect.effectType == typeByStat[static_cast<size_t>(stat)] && effect.effectLogic == logic;
}

} // namespace Sorvanta
