// The optional effects of BattleLogicExecutor.

#include "battle/rules/BattleLogicExecutor.h"

#include "battle/rules/BattleScriptCommandUtils.h"
#include "core/define/Define.h"

namespace Sorvanta {

using namespace BattleReceiverEffectDataUtils;
using namespace BattleScriptCommandUtils;

namespace {

/// The tolerance is rolled only once the trigger has succeeded.
bool TakesHold(const OptionalEffect& effect, int toleranceRate)
{
    // Success on the second roll means that the target resisted, hence the negation.
    return Define::JudgeRandom(effect.triggerRate) && !Define::JudgeRandom(toleranceRate);
}

bool IsBuffEntry(BattleEffectType type)
{
    using enum BattleEffectType;
    // The damage cuts are tested as a range, so their enumerators must stay together, with the
    // all-attribute cut first and earth last.
    return type == Power || type == Speed || type == HpAutoHeal || type == MpAutoHeal ||
           (type >= DamageCutAllAttribute && type <= DamageCutEarth) || type == AvoidAttackAll ||
           type == SubstituteAttackAll || type == EndureHpZero || type == EndureMpZero;
}

BattleReceiverEffectData ChangeAwakingPoints(BattleUnitState& target, const OptionalEffect& effect)
{
    // Only party members gain or lose points here; the placeholder keeps an enemy target out of
    // the playback.
    if (!target.isPlayer)
        return {.isDummy = true};
    if (effect.effectType == BattleEffectType::AwakingPoint)
        target.AddAwakingPoint(effect.effectValue);
    else
        target.SubtractAwakingPoint(effect.effectValue);
    // The value passed is the effect's own figure, with the same sign for a gain and a loss, so
    // the type inside the effect has to tell them apart.
    return GetAwakingPointData(target, effect.effectValue, effect);
}

} // namespace

void BattleLogicExecutor::ExecuteSpellOptionalEffect(Unit& actor, const Spell& spell, const BattleUnitList& actorSide,
                                                     const BattleUnitList& opponentSide,
                                                     const AttackResult& attackResult)
{
    BattleReceiverEffectList records;
    // Each effect is applied at once and picks its targets anew, so a later effect meets units as
    // the earlier ones left them.
    for (const OptionalEffect& effect : spell.OptionalEffectList()) {
        for (Unit* target :
             GetOptionalTargetUnitDataList(actor, effect, actorSide, opponentSide, attackResult.targetList)) {
            if (!target->IsAlive() && !effect.CanAffectToDead())
                continue;
            if (const auto record = ExecuteOptionalEffect(actor, *target, effect); !record.isDummy)
                records.push_back(record);
        }
    }
    if (records.empty())
        return;

    // After an attack the records join the attack's own step; a spell without one gets a step of
    // its own.
    if (attackResult.IsAttackScriptValid())
        model.ScriptInfo().At(*attackResult.attackScriptIndex).script.AddReceiverEffectList(records);
    else
        GenerateSpellScript(BattleScriptType::OptionalEffect, actor, spell.Master(), records);
    // Falls are settled after the effects are queued, so that a death plays after what caused it.
    SettleFalls(records);
}

void BattleLogicExecutor::SettleFalls(const BattleReceiverEffectList& records)
{
    BattleReceiverEffectList fallen;
    // Each record is copied because the copy is marked as dead below; the records already queued
    // stay as they were.
    for (BattleReceiverEffectData record : records) {
        Unit& unit = model.GetUnitData(record.isPlayer, record.index);
        // A unit may be named twice, and may have endured, fallen or been revived since its record was made.
        const bool isDown = !unit.IsAlive() && (record.isDead || (record.IsMpDamage() && unit.IsMpZero()));
        const auto isSameUnit = [&](const auto& other) { return BattleReceiverEffectData::Comparer{}(record, other); };
        if (!isDown || std::ranges::any_of(fallen, isSameUnit))
            continue;
        if ((unit.IsHpZero() && TryEndureHpZero(unit)) || (unit.IsMpZero() && TryEndureMpZero(unit)))
            continue;
        // The unit is marked only after its chance to endure is spent, and the list of the fallen
        // keeps a second record of it from adding another death.
        unit.SetAsDead();
        record.isDead = true;
        fallen.push_back(record);
    }
    GenerateNonAttackDeadScript(fallen);
}

BattleReceiverEffectData BattleLogicExecutor::ExecuteOptionalEffect(const Unit& actor, Unit& target,
                                                                    const OptionalEffect& effect)
{
    using enum BattleEffectType;
    if (IsBuffEntry(effect.effectType)) {
        target.AddBuffDebuff(effect);
        return GetBuffDebuffData(target, effect);
    }
    switch (effect.effectType) {
    case Revive: target.ReviveRate(effect.effectValue); return GetReviveData(target, effect);
    // The heal call is an argument, so it runs before the record is made from the target.
    case HpHeal: return GetHpHealData(target, target.GetHpHealRate(effect.effectValue), &effect);
    case MpHeal: return GetMpHealData(target, target.GetMpHealRate(effect.effectValue), &effect);
    case AwakingPoint:
    case AwakingPointMinus: return ChangeAwakingPoints(target, effect);
    case RecoverAllSick: target.RemoveAllSick(); return GetBuffDebuffData(target, effect);
    case Paralysis:
    case Poison:
    case Depression:
        // A resisted ailment still returns a real record, so the failure reaches the playback,
        // unlike a placeholder, which the caller drops.
        if (!TakesHold(effect, target.GetToleranceToSickRate(effect.effectType)))
            return GetSickDeathFailedData(target, effect);
        target.AddSick(effect);
        return GetSickData(target, effect);
    case Death:
        if (!TakesHold(effect, target.GetToleranceToDeathRate(model.IsLastWave())))
            return GetSickDeathFailedData(target, effect);
        target.GetDeath();
        return GetDeathData(target, effect);
    case MpDamage: {
        // The strength comes from the caster's power, not the target's MP: power 500 with a value
        // of 200 per mille gives 100. The record carries that figure even if the target had less
        // MP left.
        const int damage = Define::GetMultipliedValue(actor.UpdatedPower(), effect.effectValue);
        target.ReduceMp(damage);
        return GetMpDamageData(target, damage, &effect);
    }
    // Types such as Absorb end here because other steps of the action read them from the spell.
    default: return {.isDummy = true};
    }
}

} // namespace Sorvanta
