// The target lists and the attack of BattleLogicExecutor.

#include "battle/rules/BattleLogicExecutor.h"

#include "battle/rules/BattleMath.h"
#include "battle/rules/BattleScriptCommandUtils.h"
#include "content/master/MasterDataManager.h"
#include "core/define/Define.h"
#include "platform/system/Random.h"

namespace Sorvanta {

using namespace BattleReceiverEffectDataUtils;
using namespace BattleScriptCommandUtils;

namespace {

using Unit = BattleLogicUnitDataBase;

// PickAttackTargets reads a quantity of 99 as one unit drawn at random, not as up to 99 units.
constexpr int oneRandomTarget = 99;
constexpr int thresholdStepsPerPercent = 10;

// Keeps the order of the input. The list holds pointers, so a change made through the result
// changes the unit itself.
template <class Predicate>
BattleUnitList Where(const BattleUnitList& units, Predicate predicate)
{
    BattleUnitList kept;
    for (Unit* unit : units) {
        if (predicate(*unit))
            kept.push_back(unit);
    }
    return kept;
}

BattleUnitList Living(const BattleUnitList& units)
{
    return Where(units, [](const Unit& unit) { return unit.IsAlive(); });
}

// A null unit gives an empty list, so callers can pass on a failed search without a check.
BattleUnitList Only(Unit* unit)
{
    BattleUnitList list;
    if (unit)
        list.push_back(unit);
    return list;
}

Unit* RandomOf(const BattleUnitList& units)
{
    return units.empty() ? nullptr : units[Random::Shuffler().Range(0, static_cast<int>(units.size()))];
}

// Compares HpRate, not hp; on a tie the unit that comes first in the list is chosen.
Unit* MostHurt(const BattleUnitList& units)
{
    return units.empty() ? nullptr : *std::ranges::min_element(units, {}, &Unit::HpRate);
}

/// The unit that takes every hit aimed at its side, or null.
Unit* FindCover(const BattleUnitList& side)
{
    const auto covers = Where(side, [](const Unit& unit) { return unit.IsAlive() && unit.HasSubstituteAttackBuff(); });
    // With several living covers, the one with the most hp takes the hits.
    return covers.empty() ? nullptr : *std::ranges::max_element(covers, {}, &Unit::hp);
}

/// The damage with the caster's awakening and the spell's conditional bonuses.
int WithBonuses(int damage, const Unit& actor, const BattleLogicSpellData& spell, const Unit& target, int turn)
{
    using enum BattleEffectType;
    // Each bonus is worked out from the damage so far, so bonuses compound: two that each add half
    // turn 100 into 150 and then 225.
    const auto add = [&](const OptionalEffect& bonus) {
        damage = SaturatingAdd(damage, Define::GetMultipliedValue(damage, bonus.effectValue));
    };
    if (actor.IsAwaking()) {
        damage = Define::GetMultipliedValue(damage, Define::AWAKING_DAMAGE_RATE);
        if (const auto* bonus = spell.GetOptionalEffectDataByEffectType(PowerUpWhenAwaking))
            add(*bonus);
    }
    const auto* timely = spell.GetOptionalEffectDataByEffectType(PowerUpUsedInSpecificTurn);
    if (timely && timely->effectTurn == turn)
        add(*timely);
    const auto* finisher = spell.GetOptionalEffectDataByEffectType(PowerUpWhenTargetHpLT);
    // Here effectTurn holds a health threshold in tenths of a percent, not a turn. A value of 300
    // gives 30, so a target at 30 percent gets the bonus and one at 31 does not. Earlier hits of
    // the same attack have already lowered the target's health.
    if (finisher && target.HpPercent() <= finisher->effectTurn / thresholdStepsPerPercent)
        add(*finisher);
    return damage;
}

} // namespace

BattleUnitList BattleLogicExecutor::GetTargetUnitDataList(BattleTargetType targetType, Unit& actor,
                                                          const BattleUnitList& units,
                                                          const BattleUnitList& attackedUnits)
{
    using enum BattleTargetType;
    // The attribute is found by its distance from AttributeNone, so both enums must list the
    // attributes in the same order, without gaps.
    if (targetType >= AttributeNone && targetType <= AttributeEarth) {
        const auto attribute = BattleAttribute{static_cast<int>(targetType) - static_cast<int>(AttributeNone)};
        return Where(units, [=](const Unit& unit) { return unit.IsAlive() && unit.Attribute() == attribute; });
    }
    switch (targetType) {
    case Myself: return Only(&actor);
    case All: return Living(units);
    // Handed back unfiltered, so it may hold fallen units or the same unit twice.
    case SameAsAttackTarget: return attackedUnits;
    case RestHpLowest: return Only(MostHurt(Living(units)));
    case HpMpZero: return Where(units, [](const Unit& unit) { return !unit.IsAlive(); });
    default: return {};
    }
}

BattleUnitList BattleLogicExecutor::GetOptionalTargetUnitDataList(Unit& actor, const OptionalEffect& effect,
                                                                  const BattleUnitList& actorSide,
                                                                  const BattleUnitList& opponentSide,
                                                                  const BattleUnitList& attackedUnits)
{
    return GetTargetUnitDataList(effect.targetType, actor, effect.IsActorSide() ? actorSide : opponentSide,
                                 attackedUnits);
}

// The player's chosen target counts only for a quantity of 1, and only if it is among the
// candidates. Otherwise the list is cut from the front: a quantity of 3 with five candidates keeps
// the first three, and a negative one keeps none.
BattleUnitList BattleLogicExecutor::PickAttackTargets(BattleUnitList candidates, const Unit& actor, int quantity) const
{
    if (quantity == oneRandomTarget)
        return Only(RandomOf(candidates));
    const auto& choices = model.CharaSelectedTargetDict();
    if (const auto choice = choices.find(actor.id); quantity == 1 && actor.isPlayer && choice != choices.end()) {
        if (const auto* chosen = std::ranges::find(candidates, choice->second, &Unit::index);
            chosen != candidates.end())
            return Only(*chosen);
    }
    candidates.Truncate(std::max(quantity, 0));
    return candidates;
}

BattleUnitList BattleLogicExecutor::GetAttackTargetUnitDataList(BattleTargetType targetType, Unit& actor,
                                                                const BattleUnitList& units, const Spell& spell) const
{
    const BattleUnitList targets =
        PickAttackTargets(GetTargetUnitDataList(targetType, actor, units, {}), actor, spell.EffectQuantity());
    const OptionalEffect* repeat = spell.GetOptionalEffectDataByEffectType(BattleEffectType::RepeatAttack);
    BattleUnitList hits;
    // The repeat value is the total number of rounds. Targets A and B with a value of 2 give A, B,
    // A, B; a value of 0 gives no hits.
    for (int round = repeat ? repeat->effectValue : 1; round > 0; --round) {
        for (Unit* target : targets)
            hits.push_back(target);
    }
    return hits;
}

// An avoided hit uses up one avoidance and leaves hp alone. Otherwise power is scaled by the
// spell, the attribute rate, the bonuses, the damage cut and the critical rate, in that order.
BattleReceiverEffectData BattleLogicExecutor::Hit(const Unit& actor, const Spell& spell, Unit& target) const
{
    using Define::GetMultipliedValue;
    if (target.IsAvoidanceBuffLeft()) {
        target.DecrementAvoidanceBuff();
        return GetAvoidanceData(target);
    }

    const auto [rate, element] =
        MasterDataManager::Instance().GetAttributeDamageRateFromAttribute(spell.Attribute(), target.Attribute());
    int damage = GetMultipliedValue(GetMultipliedValue(actor.UpdatedPower(), spell.EffectValue()), rate);
    damage = WithBonuses(damage, actor, spell, target, model.Turn());
    if (const int cut = spell.HasIgnoreDamageCutEffect() ? 0 : target.GetDamageCutRate(spell.Attribute()); cut > 0)
        damage = GetMultipliedValue(damage, Define::RATE_UNIT - cut);
    const bool isCritical = Define::JudgeRandom(Define::CRITICAL_BASE_RATE);
    if (isCritical)
        damage = GetMultipliedValue(damage, Define::CRITICAL_DAMAGE_RATE);
    // Even a cut that removes the whole damage leaves a hit of 1.
    damage = std::max(damage, 1);

    // The damage is applied first, so that the record is made from the target's state after the
    // hit.
    target.GetHpDamage(damage);
    return GetHpDamageData(target, damage, element, isCritical);
}

BattleLogicExecutor::AttackResult BattleLogicExecutor::ExecuteAttackAction(Unit& actor, const Spell& spell,
                                                                           const BattleUnitList& opponentSide)
{
    const BattleUnitList hitList = GetAttackTargetUnitDataList(spell.TargetType(), actor, opponentSide, spell);
    // Chosen once for the whole attack. If the cover falls, the remaining hits are skipped and do
    // not pass to the units behind it.
    Unit* const cover = FindCover(opponentSide);
    const OptionalEffect* scatter = spell.GetOptionalEffectDataByEffectType(BattleEffectType::RandomRepeatAttack);
    const int hitCount = scatter ? scatter->effectValue : static_cast<int>(hitList.size());

    AttackResult result;
    BattleReceiverEffectList records;
    BattleUnitList enduring;
    for (int hit = 0; hit < hitCount; ++hit) {
        // A scattered attack draws again for each hit among the units still living, and stops when
        // none is left. Otherwise the hits follow hitList in order.
        Unit* const aimedAt = scatter ? RandomOf(Living(hitList)) : hitList[hit];
        if (!aimedAt)
            break;
        Unit& target = cover ? *cover : *aimedAt;
        if (!target.IsAlive())
            continue;
        const BattleReceiverEffectData record = Hit(actor, spell, target);
        records.push_back(record);
        // The avoided hit is already in the records, so an attack that misses everyone still gets
        // an attack script, not the failed one.
        if (record.isAvoidance)
            continue;
        result.totalDamage = SaturatingAdd(result.totalDamage, record.number);
        result.beatEnemy |= !target.IsAlive();
        if (record.isDead)
            target.SetAsDead();
        else
            (target.IsAlive() ? result.targetList : enduring).push_back(&target);
    }

    if (records.empty()) {
        GenerateSpellFailedScript(actor);
        return result;
    }
    // Read before the script is generated, so it is the index the attack script will get: with 4
    // scripts present, 4.
    result.attackScriptIndex = model.ScriptInfo().Count();
    GenerateSpellScript(BattleScriptType::Attack, actor, spell.Master(), records);
    if (std::ranges::any_of(records, &BattleReceiverEffectData::isDead))
        GenerateCameraFocusScript(actor, !actor.isPlayer);
    // Left until the attack script exists, so that enduring comes after the blow that caused it.
    for (Unit* unit : enduring)
        TryEndureHpZero(*unit);
    return result;
}

} // namespace Sorvanta
