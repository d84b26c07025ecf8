/*
 * Turns what has just happened to a unit into a record that the screen and the log can show. The
 * builders go through Make(), which copies the unit's side and slot, and some then set the flags
 * that their kind of result needs. They change nothing on the unit, so the result must be applied
 * before the damage builders are called.
 */
#include "battle/rules/BattleReceiverEffectData.h"

namespace Sorvanta {

std::string BattleReceiverEffectData::ToString(std::string_view charaName) const
{
    // The name is passed in because the record knows its unit only by side and index.
    return fmt::format("  -isPlayer:{} Index:{}({}) {}/{}({}){}", isPlayer ? "True" : "False", index, charaName,
                       NameOf(effectType), NameOf(receiverEffectType), number, isDead ? " ■戦闘不能！■" : "");
}

namespace BattleReceiverEffectDataUtils {

namespace {

using Record = BattleReceiverEffectData;
using Type = BattleReceiverEffectType;

// Fields not named here keep their defaults, so a record starts as not dead, not critical and not
// avoided. A null source gives the particle source None.
Record Make(const BattleUnitState& unit, Type type, BattleEffectType effectType = BattleEffectType::None,
            const OptionalEffect* source = nullptr, int number = 0)
{
    return {.isPlayer = unit.isPlayer,
            .index = unit.index,
            .number = number,
            .receiverEffectType = type,
            .effectType = effectType,
            .particleSourceType = source ? source->particleSourceType : BattleParticleSourceType::None};
}

} // namespace

Record GetHpDamageData(const BattleUnitState& unit, int damage, BattleDamageElementType element, bool isCritical)
{
    Record record = Make(unit, Type::HpDamage, BattleEffectType::None, nullptr, damage);
    record.damageElementType = element;
    record.isCritical = isCritical;
    // A unit that is no longer alive but still has its endure buff is not reported as dead, so the
    // flag can differ from IsAlive().
    record.isDead = !unit.IsAlive() && !unit.IsEndureHpZeroBuffLeft();
    return record;
}

Record GetMpDamageData(const BattleUnitState& unit, int damage, const OptionalEffect* effect)
{
    Record record = Make(unit, Type::MPDamage, BattleEffectType::None, effect, damage);
    // The same rule as for HP, but with the buff that guards against MP running out.
    record.isDead = !unit.IsAlive() && !unit.IsEndureMpZeroBuffLeft();
    return record;
}

Record GetBuffDebuffData(const BattleUnitState& unit, const OptionalEffect& effect)
{
    // The effect's own direction picks the type, so callers need not tell buffs from debuffs.
    return Make(unit, effect.IsLogicAddition() ? Type::Buff : Type::Debuff, effect.effectType, &effect);
}

Record GetSickData(const BattleUnitState& unit, const OptionalEffect& effect)
{
    return Make(unit, Type::Sick, effect.effectType, &effect);
}

Record GetDeathData(const BattleUnitState& unit, const OptionalEffect& effect)
{
    // Typed as an ailment, so it gets a status label. Death is set outright here and does not
    // depend on the unit's HP.
    Record record = Make(unit, Type::Sick, BattleEffectType::Death, &effect);
    record.isDead = true;
    return record;
}

Record GetSickDeathFailedData(const BattleUnitState& unit, const OptionalEffect& effect)
{
    return Make(unit, Type::SickDeathFailed, effect.effectType, &effect);
}

Record GetHpHealData(const BattleUnitState& unit, int heal, const OptionalEffect* effect)
{
    return Make(unit, Type::HpHeal, BattleEffectType::HpHeal, effect, heal);
}

Record GetMpHealData(const BattleUnitState& unit, int heal, const OptionalEffect* effect)
{
    return Make(unit, Type::MpHeal, BattleEffectType::MpHeal, effect, heal);
}

Record GetReviveData(const BattleUnitState& unit, const OptionalEffect& effect)
{
    // With the type None and no avoidance flag, neither the number pop-ups nor the status labels
    // take this record.
    return Make(unit, Type::None, BattleEffectType::Revive, &effect);
}

Record GetAvoidanceData(const BattleUnitState& unit)
{
    Record record = Make(unit, Type::None, BattleEffectType::AvoidAttackAll);
    // The type is None, so this flag alone makes IsForDamageUI() true for a miss.
    record.isAvoidance = true;
    return record;
}

Record GetAwakingPointData(const BattleUnitState& chara, int points, const OptionalEffect& effect)
{
    return Make(chara, Type::AwakingPoint, BattleEffectType::AwakingPoint, &effect, points);
}

Record GetSpellFailedData(const BattleUnitState& unit)
{
    return Make(unit, Type::SpellFailed);
}

Record GetActionFailedData(const BattleUnitState& unit, BattleEffectType effectType)
{
    // Carries the given effect type under Sick, so it is labelled like an ailment, with no
    // particle source.
    return Make(unit, Type::Sick, effectType);
}

Record GetNonAttackDeadData(const BattleUnitState& unit)
{
    return Make(unit, Type::None);
}

} // namespace BattleReceiverEffectDataUtils

} // namespace Sorvanta
