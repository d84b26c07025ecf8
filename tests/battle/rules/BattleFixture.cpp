/*
 * Builds small battles for the rule tests and puts their outcome into words. Cards come from Spell
 * and Attack, with effects from Own and Foe; BattleTest::TryStart installs the tables, seeds the
 * dice and initializes the model, and Transcript later turns the queued steps into one line. The
 * model and the random source are shared by the whole program, so a test has to rig its own rolls
 * after Start(), which seeds them too.
 */
#include "battle/rules/BattleFixture.h"

#include "platform/system/Random.h"

namespace Sorvanta::Testing {
namespace {

std::string UnitName(bool isPlayer, int index)
{
    return fmt::format("{}{}", isPlayer ? 'P' : 'E', index);
}

// Types without a case show the effect's name bare, as in "E1:Poison"; the "!" of a critical is
// added to HP damage alone.
std::string ResultText(const BattleReceiverEffectData& record)
{
    using enum BattleReceiverEffectType;
    const std::string_view effect = NameOf(record.effectType);
    switch (record.receiverEffectType) {
    case HpDamage: return fmt::format("hp-{}{}", record.number, record.isCritical ? "!" : "");
    case MPDamage: return fmt::format("mp-{}", record.number);
    case HpHeal: return fmt::format("hp+{}", record.number);
    case MpHeal: return fmt::format("mp+{}", record.number);
    case Buff: return fmt::format("+{}", effect);
    case Debuff: return fmt::format("-{}", effect);
    case SpellFailed: return "failed";
    case SickDeathFailed: return "miss";
    default: return std::string(effect);
    }
}

// Steps without a list of receivers return early. The rest read like "P0 attacks E0:hp-100†
// E1:hp-80", where the dagger marks a unit that the entry brought down.
std::string StepText(const BattleScriptRecord& step)
{
    using enum BattleScriptType;
    const BattleScript& script = step.script;
    const std::string actor = UnitName(script.IsPlayerAction(), script.ActorIndex());
    switch (step.scriptType) {
    case ParticleEffectUpdate: return "refresh";
    case Awaking:
        return fmt::format("{} {}", step.isJustAwaking ? "awaken" : "gauge", script.actorCharaData.awakingPoint);
    case CameraFocus: return step.isPlayerFocused ? "focus P" : "focus E";
    case NonAttackDead: return "fall " + actor;
    default: break;
    }
    // ExtraUI names no actor, as its entries name their own units. Any other type that gets here
    // and is not Attack reads as a cast.
    std::string text =
        step.scriptType == ExtraUI ? "show" : actor + (step.scriptType == Attack ? " attacks" : " casts");
    for (const BattleReceiverEffectData& record : script.receiverEffectDataList)
        text += fmt::format(" {}:{}{}", UnitName(record.isPlayer, record.index), ResultText(record),
                            record.isDead ? "†" : "");
    return text;
}

} // namespace

Card Spell(OptionalEffect first, OptionalEffect second)
{
    Card card{.cost = 10, .isReleased = 1};
    // This order must match both lists below. The last three values are plain numbers, so swapping
    // two of them would still compile.
    const auto columnsOf = [](const OptionalEffect& effect) {
        return std::tuple(effect.effectType, effect.targetType, effect.effectSide, effect.effectLogic,
                          effect.triggerRate, effect.effectValue, effect.effectTurn);
    };
    std::tie(card.optionalEffectType1, card.optionalTargetType1, card.optionalEffectSide1, card.optionalEffectLogic1,
             card.optionalTriggerRate1, card.optionalEffectValue1, card.optionalEffectTurn1) = columnsOf(first);
    std::tie(card.optionalEffectType2, card.optionalTargetType2, card.optionalEffectSide2, card.optionalEffectLogic2,
             card.optionalTriggerRate2, card.optionalEffectValue2, card.optionalEffectTurn2) = columnsOf(second);
    return card;
}

Card Attack(int strength, int quantity, OptionalEffect first, OptionalEffect second)
{
    Card card = Spell(first, second);
    // The quantity, not this type, limits who is hit: with 1 the chosen enemy alone, with 2 E0 and
    // E1.
    card.targetType = BattleTargetType::All;
    card.effectQuantity = quantity;
    card.effectValue = strength;
    return card;
}

// The rate of 1000 per mille makes it trigger every time. The logic gives the amount its sign,
// which counts even when a test hands the effect straight to a unit: Own(Power, 100) raises,
// Foe(Power, 100) lowers.
OptionalEffect Own(BattleEffectType type, int value, BattleTargetType target, int turns)
{
    return {type, target, BattleEffectSide::ActorSide, BattleEffectLogic::AdditionRate, 1000, value, turns};
}

OptionalEffect Foe(BattleEffectType type, int value, BattleTargetType target, int turns)
{
    return {type, target, BattleEffectSide::Opponent, BattleEffectLogic::SubtractionRate, 1000, value, turns};
}

MasterTables SmallTables()
{
    using enum BattleAttribute;
    MasterTables tables;
    // Ids start at 1 and slots at 0, so the character with id 1 is named P0, as in the
    // transcripts.
    for (int id = 1; id <= 3; ++id) {
        tables.battleCharaMaster.param.push_back({.id = id,
                                                  .shortName = fmt::format("P{}", id - 1),
                                                  .respellCount = 1,
                                                  .initHp = 1000,
                                                  .initMp = 100,
                                                  .initPower = 100,
                                                  .initSpeed = 50,
                                                  .isReleased = 1});
        tables.enemyMaster.param.push_back({.id = id,
                                            .attribute = id == 1 ? None : BattleAttribute{id},
                                            .imageId = 100 + id,
                                            .hp = 1000,
                                            .mp = 100,
                                            .power = 100,
                                            .speed = 10});
    }
    tables.enemyWaveMaster.param = {{.id = 1, .enemyId1 = 1, .enemyId2 = 2, .enemyId3 = 3}};
    // The same wave is fought twice, which gives the tests both an earlier wave and a last one.
    tables.questMaster.param = {{.id = 1, .npcid1 = 1, .npcid2 = 1, .isReleased = 1}};
    // These rows must stay ahead of the loop's, which adds the same two pairs again at 1000; the
    // damage test expects 80 and 120, so the first match has to win.
    tables.attributeCorrelationMaster.param = {{Fire, Water, 800}, {Fire, Wood, 1200}};
    // Earth is left out as an attacker, and the damage test relies on that for its hit of 1.
    for (const BattleAttribute attacker : {None, Fire, Water, Wood, Metal}) {
        for (const BattleAttribute receiver : MembersOf<BattleAttribute>())
            tables.attributeCorrelationMaster.param.push_back({attacker, receiver, 1000});
    }
    return tables;
}

std::string Transcript(const BattleModel& model)
{
    std::string text;
    for (const BattleScriptRecord& step : model.ScriptInfo().CommandList())
        text += (text.empty() ? "" : " | ") + StepText(step);
    return text;
}

// Tries seeds from 0 until one yields fitting rolls, then seeds the global source with it. Both
// bounds of a range count, and each range must be reachable or the search does not end. {499, 499}
// fits about one seed in a thousand, so several narrow ranges multiply the time.
void RigRolls(std::vector<std::pair<int, int>> ranges)
{
    ranges.insert(ranges.end(), 40, {Define::CRITICAL_BASE_RATE, 999});
    for (uint64_t seed = 0;; ++seed) {
        RandomSource trial(seed);
        const auto fits = [&](const auto& range) {
            const int roll = trial.Range(0, 1000);
            return roll >= range.first && roll <= range.second;
        };
        // all_of goes in order and stops at the first miss, so the n-th roll is held against the
        // n-th range.
        if (std::ranges::all_of(ranges, fits))
            return Random::Global().Seed(seed);
    }
}

int BattleTest::Add(Card card)
{
    // Ids run 1, 2, 3 in the order of adding, which tests may count on.
    card.id = static_cast<int>(tables.spellcardMaster.param.size()) + 1;
    return tables.spellcardMaster.param.emplace_back(card).id;
}

void BattleTest::Give(int charaId, int spellId)
{
    OwnedSpellData& card = cards.emplace_back();
    card.charaId = charaId;
    card.spellId = spellId;
}

// Releasing first lets one test start several battles. The party is passed as a copy, so the
// fixture's own stays unchanged for the next start. The empty RigRolls rules out criticals for the
// first forty rolls.
Status BattleTest::TryStart()
{
    model.Release();
    MasterDataManager::Install(tables);
    RigRolls({});
    // The copies look their rows up afresh in the tables just installed.
    return model.Initialize(std::vector(party), cards);
}

void BattleTest::Start()
{
    // Happens once per test, as the card stays in the list for later starts; it also takes the
    // next free id.
    if (cards.empty())
        Give(1, Add(Spell()));
    const Status started = TryStart();
    // ASSERT_TRUE returns from this function alone. A test that wants to look at a failed start
    // can call TryStart instead.
    ASSERT_TRUE(started) << started.Reason();
}

} // namespace Sorvanta::Testing
