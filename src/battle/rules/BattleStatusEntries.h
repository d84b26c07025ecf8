#pragma once

#include "content/master/BattleCodes.h"

#include <algorithm>

namespace Sorvanta {

constexpr int maxRestTurn = 999;

/// One ailment on a unit. Entries never merge: a second poison is a second entry.
struct SickData {
    BattleEffectType effectType{};
    int restTurn = 0;

    bool IsAvailable() const { return restTurn > 0; }
    void DecrementTurn() { restTurn = std::clamp(restTurn, 1, maxRestTurn + 1) - 1; }
    bool operator==(const SickData&) const = default;
};

/// One buff or debuff on a unit. The amount is fixed when the entry is made.
struct BuffDebuffData {
    BattleEffectType effectType{};
    /// A signed amount, or the charges left.
    int effectValue = 0;
    int restTurn = 0;

    bool IsAvailable() const { return restTurn > 0; }
    bool IsParameterBuffDebuff() const
    {
        return effectType == BattleEffectType::Power || effectType == BattleEffectType::Speed;
    }
    bool IsBuff() const { return effectValue > 0; }
    void DecrementTurn() { restTurn = std::clamp(restTurn, 1, maxRestTurn + 1) - 1; }
    void DecrementEffectValue() { effectValue = std::max(effectValue, 1) - 1; }
    bool operator==(const BuffDebuffData&) const = default;
};

} // namespace Sorvanta
