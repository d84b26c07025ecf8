#pragma once

#include "content/master/BattleCodes.h"
#include "platform/base/InlineVector.h"

namespace Sorvanta {

/// One of the two things that a spell card can do besides attacking.
struct OptionalEffect {
    BattleEffectType effectType{};
    BattleTargetType targetType{};
    BattleEffectSide effectSide{};
    BattleEffectLogic effectLogic{};
    /// The chance per mille that an ailment or Death takes hold.
    int triggerRate = 0;
    /// A rate per mille, a count or a number of points, according to the type.
    int effectValue = 0;
    /// A duration in turns; for two attack modifiers a turn number or a threshold.
    int effectTurn = 0;
    BattleParticleSourceType particleSourceType{};

    bool IsActorSide() const { return effectSide == BattleEffectSide::ActorSide; }
    bool IsOpponentSide() const { return effectSide == BattleEffectSide::Opponent; }
    bool IsLogicAddition() const
    {
        return effectLogic == BattleEffectLogic::AdditionRate || effectLogic == BattleEffectLogic::AdditionValue;
    }
    bool IsLogicSubtraction() const
    {
        return effectLogic == BattleEffectLogic::SubtractionRate || effectLogic == BattleEffectLogic::SubtractionValue;
    }
    /// Whether it reaches units that are out of the fight.
    bool CanAffectToDead() const { return effectType == BattleEffectType::Revive; }
    /// Whether it can knock its target out.
    bool IsPossibleDeadEffect() const
    {
        return effectType == BattleEffectType::MpDamage || effectType == BattleEffectType::Death;
    }
};

using OptionalEffects = Platform::InlineVector<OptionalEffect, 2>;

} // namespace Sorvanta
