/*
 * Plays up to 150 seeded battles on randomly drawn tables and checks that no rule breaks. A seed
 * fills the tables, the simulation plays the battle, and a callback after a resolved turn checks
 * its script and folds its text into one running checksum. The sets of effects, targets and
 * outcomes show that the draw was wide enough. The result depends on the exact sequence of random
 * draws, so an added, removed or reordered draw changes the checksum even when the rules stay the
 * same.
 */
#include "battle/rules/BattleFixture.h"
#include "battle/rules/BattleSimulation.h"
#include "platform/system/Random.h"

namespace Sorvanta::Testing {
namespace {

/// Battles on tables drawn at random from every effect, target type and trigger.
class RandomBattlesTest : public BattleTest {
protected:
    template <class Enum>
    Enum Any()
    {
        // Range leaves out its upper bound, so the size itself serves as the limit. A new enum
        // member shifts this draw and those after it, and with them the checksum.
        const auto members = MembersOf<Enum>();
        return members[dice.Range(0, static_cast<int>(members.size()))];
    }

    OptionalEffect AnyEffect()
    {
        // Braces evaluate their items from left to right, which fixes the order of these seven
        // draws. Function arguments would give no such promise.
        OptionalEffect effect{Any<BattleEffectType>(),  Any<BattleTargetType>(), Any<BattleEffectSide>(),
                              Any<BattleEffectLogic>(), dice.Range(0, 1500),     dice.Range(0, 900),
                              dice.Range(0, 5)};
        using enum BattleEffectType;
        // For these effects the value is cut to 0 to 4, so a drawn 1234 becomes 4.
        const std::set counted{AwakingPoint,   AwakingPointMinus, RepeatAttack, RandomRepeatAttack,
                               AvoidAttackAll, EndureHpZero,      EndureMpZero};
        if (counted.contains(effect.effectType))
            effect.effectValue %= 5;
        // An auto heal that takes away is the one way to fall that the rules do not show.
        if (effect.effectType == HpAutoHeal || effect.effectType == MpAutoHeal)
            effect.effectLogic = BattleEffectLogic::AdditionRate;
        return effect;
    }

    int AddAnyCard(BattleExType kind = BattleExType::Normal, int owner = 0)
    {
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. With both draws inside the call, two compilers could build different
        // cards from one seed.
        const OptionalEffect first = AnyEffect();
        Card card = Spell(first, AnyEffect());
        card.cost = dice.Range(0, 8);
        card.attribute = Any<BattleAttribute>();
        // Half the cards aim at All outright, and the other half may still draw it.
        card.targetType = dice.Range(0, 2) ? BattleTargetType::All : Any<BattleTargetType>();
        // Seven entries for the indices 0 to 6. One is listed twice to make it likelier, while 0
        // and 99 try the extremes.
        card.effectQuantity = std::array{0, 1, 1, 2, 3, 4, 99}[dice.Range(0, 7)];
        card.effectValue = dice.Range(0, 6000);
        card.extype = kind;
        card.rarity = 1;
        card.scopeCategory = owner;
        return Add(card);
    }

    // Sets everything a battle depends on from the seed, so that a failing seed can be replayed
    // without the ones before it.
    void StartAnyBattle(int seed)
    {
        dice.Seed(seed);
        // The last battle changed these tables and added its cards, so both start afresh.
        tables = SmallTables();
        cards.clear();
        for (auto& chara : tables.battleCharaMaster.param) {
            chara.attribute = Any<BattleAttribute>();
            chara.initHp = 3000;
            // The awakening card is tied to its hero through the owner id and is not put in the
            // deck, which gets the ten normal cards.
            AddAnyCard(BattleExType::AwakingSkill, chara.id);
            for (int i = 0; i < 10; ++i)
                Give(chara.id, AddAnyCard());
        }
        for (auto& enemy : tables.enemyMaster.param) {
            enemy.speed = dice.Range(30, 70);
            enemy.trigger1 = Any<EnemyTriggerType>();
            enemy.spellId1 = AddAnyCard();
            enemy.trigger2 = EnemyTriggerType::Normal;
            enemy.spellId2 = AddAnyCard();
        }
        Random::Shuffler().Seed(dice.Next());
        Start();
        // Seeded after Start, so that anything Start draws from this generator leaves the rolls of
        // the battle unchanged.
        Random::Global().Seed(dice.Next());
    }

    RandomSource dice;
};

/// FNV-1a.
void Fold(uint64_t& checksum, std::string_view text)
{
    // Read as unsigned, because a negative char would spread its sign over the high bits of the
    // checksum.
    for (const unsigned char byte : text)
        checksum = (checksum ^ byte) * 0x100000001b3;
}

// A failed assertion leaves only this function. The battle plays on, and the seed loop stops
// before the next seed.
void ExpectSoundTurn(const BattleModel& model)
{
    ASSERT_GT(model.ScriptInfo().Count(), 0);
    // Units that are down at this point of the turn, keyed by side and index. It starts empty each
    // turn.
    std::set<std::pair<bool, int>> fallen;
    for (const BattleScriptRecord& step : model.ScriptInfo().CommandList()) {
        for (const auto* side : {&step.script.battleCharaDataList, &step.script.enemyCharaDataList}) {
            for (const BattleUnitState& unit : *side) {
                ASSERT_TRUE(unit.hp >= 0 && unit.hp <= unit.maxHp && unit.mp >= 0 && unit.mp <= unit.maxMp);
                ASSERT_TRUE(unit.awakingPoint >= 0 && unit.awakingPoint <= Define::AWAKING_MAX_POINT);
            }
        }
        for (const BattleReceiverEffectData& record : step.script.receiverEffectDataList) {
            ASSERT_TRUE(step.script.GetUnitData(record.isPlayer, record.index))
                << "names nobody: " << Transcript(model);
            const std::pair unit(record.isPlayer, record.index);
            // An attack marks the fall on its own damage record. Other falls are known by a step
            // of their own, handled below.
            const bool isAttackFall =
                step.scriptType == BattleScriptType::Attack && record.IsHpDamage() && record.isDead;
            // The order of these three checks matters. A revival lifts the mark before the test,
            // and a fall sets it after, so the killing record itself passes but a later one on the
            // same unit fails.
            if (record.effectType == BattleEffectType::Revive)
                fallen.erase(unit);
            ASSERT_FALSE(fallen.contains(unit)) << "touched after its fall: " << Transcript(model);
            if (isAttackFall || step.scriptType == BattleScriptType::NonAttackDead)
                fallen.insert(unit);
        }
    }
}

TEST_F(RandomBattlesTest, KeepTheInvariantsAndTheChecksum)
{
    // Runs on through all battles, so the order of the seeds counts too.
    uint64_t checksum = 0xcbf29ce484222325;
    std::set<BattleEffectType> castEffects;
    std::set<BattleTargetType> castTargets;
    std::set<BattleTargetType> effectTargets;
    std::set<BattleOutcome> outcomes;
    for (int seed = 1; seed <= 150 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        StartAnyBattle(seed);
        // Scripts with the text they had when their turn ended. They are compared again after the
        // battle, which catches a script that still shares state with live units.
        std::vector<std::pair<BattleScript, std::string>> kept;
        const auto onTurnResolved = [&](const BattleModel& model) {
            ExpectSoundTurn(model);
            Fold(checksum, Transcript(model));
            for (const BattleScriptRecord& step : model.ScriptInfo().CommandList())
                kept.emplace_back(step.script, step.script.ToString());
            // The transcript covers all steps in short form. The full text is folded for the last
            // step only.
            Fold(checksum, kept.back().second);
            for (const auto& [charaId, spellId] : model.CharaSelectedSpellDict()) {
                // Card ids count from 1 in row order, so card 1 is row 0.
                const Card& card = tables.spellcardMaster.param[spellId - 1];
                castEffects.insert({card.optionalEffectType1, card.optionalEffectType2});
                castTargets.insert(card.targetType);
                effectTargets.insert({card.optionalTargetType1, card.optionalTargetType2});
            }
        };
        outcomes.insert(BattleSimulation{.onTurnResolved = onTurnResolved, .maxTurns = 40}.Play());
        for (const auto& [script, text] : kept)
            ASSERT_EQ(script.ToString(), text);
    }

    // The checksum vouches only for what was played, so each effect and target type has to turn up
    // in a card that a hero chose.
    EXPECT_EQ(castEffects.size(), MembersOf<BattleEffectType>().size());
    EXPECT_EQ(castTargets.size(), MembersOf<BattleTargetType>().size());
    EXPECT_EQ(effectTargets.size(), MembersOf<BattleTargetType>().size());
    EXPECT_TRUE(outcomes.contains(BattleOutcome::Win) && outcomes.contains(BattleOutcome::Lose));
    // A change that is meant to leave the rules alone must leave this number alone.
    EXPECT_EQ(checksum, 17011812886842550055u);
}

} // namespace
} // namespace Sorvanta::Testing
