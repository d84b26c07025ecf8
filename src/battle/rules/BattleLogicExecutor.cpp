// The order of a turn and the course of one unit's action.

#include "battle/rules/BattleLogicExecutor.h"

#include "battle/rules/BattleDebugLogManager.h"
#include "battle/rules/BattleScriptCommandUtils.h"
#include "core/define/Define.h"
#include "platform/flavour/Flavour.h"

namespace Sorvanta {

using namespace BattleReceiverEffectDataUtils;
using namespace BattleScriptCommandUtils;

namespace {

/// Takes the fastest living unit off the list; the earlier one on a tie. Speeds may have changed since the last pick.
BattleLogicUnitDataBase* TakeFastest(BattleUnitList& waiting)
{
    BattleLogicUnitDataBase* fastest = nullptr;
    int highestSpeed = 0;
    for (BattleLogicUnitDataBase* unit : waiting) {
        // Dead units count as speed 0 and the comparison is strict, so they are never picked, and
        // null means that nobody is left to act.
        if (const int speed = unit->IsAlive() ? unit->UpdatedSpeed() : 0; speed > highestSpeed) {
            fastest = unit;
            highestSpeed = speed;
        }
    }
    // Dead units stay on the list, so one that is revived later in the turn can still act.
    waiting.RemoveIf([=](const auto* unit) { return unit == fastest; });
    return fastest;
}

/// Takes a share per mille of the unit's maximum MP.
void DrainMp(BattleUnitState& unit, int rate)
{
    // With 400 maximum MP and a rate of 50 the loss is 20.
    const int damage = Define::GetMultipliedValue(unit.maxMp, rate);
    unit.ReduceMp(damage);
    GenerateMpDamageScript(unit, damage);
}

} // namespace

void BattleLogicExecutor::DecideEnemyActivity()
{
    for (const BattleLogicEnemyData& enemy : model.EnemyDataList()) {
        const Spell* spell = enemy.IsAlive() ? enemy.PlanSpell(model.Turn()) : nullptr;
        if (!spell)
            continue;
        model.SetEnemyPredictionSkill(enemy.index, spell->SpellCardId());
        if (IsDevelopmentBuild())
            BattleDebugLogManager::Instance().AddLogicLog(
                fmt::format("▼敵行動決定 index:{} スペル：{}", enemy.index, spell->SpellCardName()));
    }
}

std::optional<BattleLogicSpellData> BattleLogicExecutor::GetUsedSpellData(const Unit& unit) const
{
    // Party choices are keyed by character id but enemy plans by slot, since enemies made from the
    // same table row share an id.
    if (unit.isPlayer) {
        const auto& choices = model.CharaSelectedSpellDict();
        const auto choice = choices.find(unit.id);
        return choice == choices.end() ? std::nullopt : Spell::FromId(choice->second);
    }
    const auto& plans = model.EnemyPredictionSkillList();
    const auto plan = std::ranges::find(plans, unit.index, &BattleModel::EnemyPredictionSkill::enemyIndex);
    return plan == plans.end() ? std::nullopt : Spell::FromId(plan->selectedSkillId);
}

void BattleLogicExecutor::ExecuteTurnLogic()
{
    actionPreemptiveOrderList.clear();
    actionNormalOrderList.clear();
    // The party is listed first, and the earlier unit wins a tie, so at equal speed a party member
    // acts before an enemy.
    for (const bool isPlayer : {true, false}) {
        for (Unit* unit : model.GetActorSideUnitDataList(isPlayer)) {
            if (!unit->IsAlive())
                continue;
            // A unit without a spell still joins the normal list, so that its failed action is
            // played.
            const auto spell = GetUsedSpellData(*unit);
            (spell && spell->IsPreemptiveAttack() ? actionPreemptiveOrderList : actionNormalOrderList).push_back(unit);
        }
    }
    Execute();
}

void BattleLogicExecutor::Execute()
{
    const auto takeNext = [this] {
        // The preemptive list is asked again before every action, so a preemptive unit revived
        // midway goes ahead of the remaining normal ones.
        Unit* preemptive = TakeFastest(actionPreemptiveOrderList);
        return preemptive ? preemptive : TakeFastest(actionNormalOrderList);
    };
    while (Unit* actor = takeNext())
        ExecuteUnitAction(*actor);
    ExecuteExtraEffect(model.GetActorSideUnitDataList(true));
    ExecuteExtraEffect(model.GetActorSideUnitDataList(false));
    model.ProcessTurnEnd();
}

void BattleLogicExecutor::ExecuteUnitAction(Unit& actor)
{
    const bool hasOpponent = actor.isPlayer ? !model.IsEnemyAllDead() : !model.IsCharaAllDead();
    // Once the other side is down, the remaining units lose their whole action, poison damage
    // included.
    if (!hasOpponent || IsStoppedByAilment(actor))
        return;

    const auto spell = GetUsedSpellData(actor);
    // Without a spell the unit pays nothing and skips the upkeep.
    if (!spell) {
        GenerateSpellFailedScript(actor);
    } else if (actor.isPlayer && actor.awakingPoint < spell->AwakingPointMinusValue()) {
        GenerateSpellFailedScript(actor);
        // A character short of awakening points, say 20 for a spell that takes 30, still pays the
        // MP and goes through upkeep. Enemies are not held to this cost.
        actor.ReduceMp(spell->MpCost());
        ExecuteUpkeep(actor);
    } else {
        CastSpell(actor, *spell);
    }
}

bool BattleLogicExecutor::IsStoppedByAilment(Unit& actor)
{
    // Paralysis stops a unit by chance, depression each time. A unit with both that passes the
    // paralysis roll is still stopped below, and a stopped unit skips its upkeep.
    if (actor.IsParalysis() && Define::JudgeRandom(Define::SICK_PARALYSIS_STUN_RATE)) {
        GenerateSickActionFailedScript(actor, BattleEffectType::Paralysis);
        return true;
    }
    if (actor.IsDepression()) {
        GenerateSickActionFailedScript(actor, BattleEffectType::Depression);
        DrainMp(actor, Define::SICK_DEPRESSION_MPDAMAGE_RATE);
        return true;
    }
    return false;
}

void BattleLogicExecutor::CastSpell(Unit& actor, const Spell& spell)
{
    if (spell.IsAwakingExSpell())
        actor.ClearAwakingPoint();
    // Must be read after the awakening spell has cleared the points and before any effect can
    // change them, because ExecuteAwakingStep() compares it with the state at the end.
    const bool wasAwake = actor.IsAwaking();

    const BattleUnitList opponents = model.GetOpponentSideUnitDataList(actor.isPlayer);
    const AttackResult attack = spell.IsAttackSpell() ? ExecuteAttackAction(actor, spell, opponents) : AttackResult{};
    if (!spell.OptionalEffectList().empty())
        ExecuteSpellOptionalEffect(actor, spell, model.GetActorSideUnitDataList(actor.isPlayer), opponents, attack);
    // The spell's own optional effects can fell its caster, who then pays no MP and gets no heals
    // or upkeep.
    const bool isFelledByOwnSpell = !actor.IsAlive();
    actor.ReduceMp(isFelledByOwnSpell ? 0 : spell.MpCost());
    GenerateParticleEffectUpdateScript();
    if (isFelledByOwnSpell)
        return;

    // Healing comes after the cost and before the upkeep, so a spell that uses up the last MP can
    // restore some before the shortage is punished.
    HealAfterSpell(actor, spell, attack);
    // A unit that has just decided the battle skips the upkeep, so neither poison nor empty MP can
    // fell it after the win.
    if (IsBattleDecidedBy(actor))
        return;
    ExecuteUpkeep(actor);
    // Checked again because the upkeep may have felled the character.
    if (actor.isPlayer && actor.IsAlive())
        ExecuteAwakingStep(actor, spell, wasAwake);
}

void BattleLogicExecutor::HealAfterSpell(Unit& actor, const Spell& spell, const AttackResult& attack)
{
    using enum BattleEffectType;
    using Define::GetMultipliedValue;
    const auto effectIf = [&](BattleEffectType type, bool condition) {
        return condition ? spell.GetOptionalEffectDataByEffectType(type) : nullptr;
    };
    // Uses the damage as computed, so overkill counts: 900 damage at 200 per mille heals 180.
    if (const auto* effect = effectIf(Absorb, true))
        GenerateHpHealScript(actor, actor.GetHpHeal(GetMultipliedValue(attack.totalDamage, effect->effectValue)));
    if (const auto* effect = effectIf(HealHpWhenBeatEnemy, attack.beatEnemy))
        GenerateHpHealScript(actor, actor.GetHpHeal(GetMultipliedValue(actor.maxHp, effect->effectValue)));
    if (const auto* effect = effectIf(HealMpWhenBeatEnemy, attack.beatEnemy))
        GenerateMpHealScript(actor, actor.GetMpHeal(GetMultipliedValue(actor.maxMp, effect->effectValue)));
    // Tested after the heal for a beaten enemy; if that one raised MP above zero, this one does
    // not apply.
    if (const auto* effect = effectIf(HealMPWhenMpDead, actor.IsMpZero()))
        GenerateMpHealScript(actor, actor.GetMpHealRate(effect->effectValue));
}

bool BattleLogicExecutor::IsBattleDecidedBy(const Unit& actor)
{
    if (!actor.isPlayer)
        return model.IsCharaAllDead();
    // Clearing an earlier wave does not decide the battle, so the actor still goes through its
    // upkeep.
    if (!model.IsLastWave() || !model.IsEnemyAllDead())
        return false;
    model.lastActedCharaIndex = actor.index;
    return true;
}

void BattleLogicExecutor::ExecuteUpkeep(Unit& actor)
{
    // The MP shortage comes first, and a unit that falls to it takes no poison damage.
    if (actor.IsMpZero())
        ExecuteMpShortageAction(actor);
    if (actor.IsAlive() && actor.IsPoison())
        ExecutePoisonDamage(actor);
}

void BattleLogicExecutor::ExecutePoisonDamage(Unit& actor)
{
    const int damage = Define::GetMultipliedValue(actor.maxHp, Define::SICK_POISON_HPDAMAGE_RATE);
    actor.GetHpDamage(damage);
    GenerateHpDamageScript(actor, damage);
}

void BattleLogicExecutor::ExecuteMpShortageAction(Unit& actor)
{
    if (TryEndureMpZero(actor))
        return;
    actor.SetAsDead();
    GenerateNonAttackDeadScript(actor);
}

void BattleLogicExecutor::ExecuteAwakingStep(Unit& chara, const Spell& spell, bool wasAwake)
{
    // Only a character awake both before and after the spell pays MP for the state, and it gains
    // no point that turn.
    if (wasAwake && chara.IsAwaking()) {
        DrainMp(chara, Define::AWAKING_MP_CONSUME_RATE);
        return;
    }
    // Spells that are paid for with awakening points earn none back.
    if (!spell.IsAwakingExSpell() && !spell.HasFailureWhenAwakingPointIsShort())
        chara.IncrementAwakingPoint();
    // The flag is set only on the turn in which the character crosses into the awakened state; the
    // step itself is queued either way.
    QueueScript(BattleScriptType::Awaking, chara).isJustAwaking = !wasAwake && chara.IsAwaking();
}

void BattleLogicExecutor::ExecuteExtraEffect(const BattleUnitList& units)
{
    BattleReceiverEffectList heals;
    for (Unit* unit : units) {
        if (!unit->IsAlive())
            continue;
        // A unit with both buffs adds two records, and the whole side shares one step. There is no
        // spell effect behind these heals, hence the null.
        if (unit->HasAutoHpHealBuff())
            heals.push_back(GetHpHealData(*unit, unit->GetHpHeal(unit->AutoHpHealValue()), nullptr));
        if (unit->HasAutoMpHealBuff())
            heals.push_back(GetMpHealData(*unit, unit->GetMpHeal(unit->AutoMpHealValue()), nullptr));
    }
    if (!heals.empty())
        QueueScript(BattleScriptType::ExtraUI).script.AddReceiverEffectList(heals);
}

} // namespace Sorvanta
