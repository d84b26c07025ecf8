#pragma once

#include "platform/base/Enum.h"

namespace Sorvanta {

/// The attribute of a spell or of the unit that it hits.
NAMED_ENUM(BattleAttribute, None = 0, Fire = 1, Water = 2, Wood = 3, Metal = 4, Earth = 5);

/// Whom an attack or an optional effect selects from a side.
NAMED_ENUM(BattleTargetType, None = 0, Myself = 1, All = 2, SameAsAttackTarget = 6, AttributeNone = 8,
           AttributeFire = 9, AttributeWater = 10, AttributeWood = 11, AttributeMetal = 12, AttributeEarth = 13,
           RestHpLowest = 19, HpMpZero = 24);

/// The side from which an optional effect selects. Every value but ActorSide means the opposing side.
NAMED_ENUM(BattleEffectSide, None = 0, ActorSide = 1, Opponent = 2, Both = 3);

/// How the value of an optional effect combines with what it changes.
NAMED_ENUM(BattleEffectLogic, None = 0, AdditionRate = 1, SubtractionRate = 2, AdditionValue = 3, SubtractionValue = 4);

/// The kind of a spell card.
NAMED_ENUM(BattleExType, Normal = 0, CutScene = 1, Passive = 2, AwakingSkill = 3);

/// What an optional effect does; docs/battle-rules.md explains each.
NAMED_ENUM(BattleEffectType, None = 0, Hp = 1, Mp = 2, Power = 3, Speed = 4, PreemptiveAttack = 6, Revive = 8,
           HpHeal = 9, MpHeal = 10, HpAutoHeal = 11, MpAutoHeal = 12, AwakingPoint = 13, NextTurnPowerUp = 14,
           HealMPWhenMpDead = 16, Absorb = 17, AwakingPointMinus = 18, Paralysis = 23, Poison = 24, Depression = 27,
           RecoverAllSick = 41, RepeatAttack = 61, RandomRepeatAttack = 70, HealHpWhenBeatEnemy = 80,
           HealMpWhenBeatEnemy = 81, IgnoreDamageCut = 88, Death = 90, PowerUpUsedInSpecificTurn = 91,
           PowerUpWhenTargetHpLT = 107, PowerUpWhenAwaking = 117, DamageCutAllAttribute = 151,
           DamageCutNoneAttribute = 152, DamageCutFire = 153, DamageCutWater = 154, DamageCutWood = 155,
           DamageCutMetal = 156, DamageCutEarth = 157, AvoidAttackAll = 160, SubstituteAttackAll = 181,
           EndureHpZero = 190, EndureMpZero = 191, PowerUpWhenSunny = 211, PowerUpWhenRainy = 212,
           PowerUpWhenSnowy = 213, PowerUpWhenNoon = 215, PowerUpWhenEvening = 216, PowerUpWhenNight = 217,
           PassiveHpUp = 231, PassiveMpUp = 232, PassivePowerUp = 233, PassiveSpeedUp = 234, PassiveRegistToSick = 236,
           MpDamage = 250);

/// The condition on which an enemy plans one of its spells.
NAMED_ENUM(EnemyTriggerType, None = 0, Normal = 1, FixedTurn1 = 2, FixedTurn2 = 3, FixedTurn3 = 4, FixedTurn4 = 5,
           FixedTurn5 = 6, FixedTurn6 = 7, FixedTurn7 = 8, FixedTurn8 = 9, FixedTurn9 = 10, FixedTurn10 = 11,
           FixedTurn11 = 12, FixedTurn12 = 13, FixedTurn13 = 14, FixedTurn14 = 15, FixedTurn15 = 16,
           HpLessThan10Percent = 21, HpLessThan20Percent = 22, HpLessThan30Percent = 23, HpLessThan40Percent = 24,
           HpLessThan50Percent = 25, HpLessThan60Percent = 26, HpLessThan70Percent = 27, HpLessThan80Percent = 28,
           HpLessThan90Percent = 29, HpMax = 30, Paralysis = 43, Poison = 44, Burn = 45, Confusing = 46,
           Depression = 47, Bleeding = 48, Fascination = 49);

/// How well the attribute of a hit suits its target. It only colours the number; None is for results that are no hit.
NAMED_ENUM(BattleDamageElementType, None = 0, Normal = 1, Disadvantage = 2, Advantage = 3);

/// Which of a spell's three effect assets a result shows.
NAMED_ENUM(BattleParticleSourceType, None = 0, Attack = 1, Option1 = 2, Option2 = 3);

} // namespace Sorvanta
