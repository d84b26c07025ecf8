/*
 * Checks the turn rules on small hand-made tables: the order of actions, effects at the end of a
 * turn, enemy plans, dealing, refusal of bad quests, preloading and wave changes. Cards and rows
 * go into the tables before Start, and the tests then set the units by hand and read back the
 * script or the units. Added cards are numbered from 1, which is why some tests expect plain ids.
 */
#include "battle/rules/BattleFixture.h"
#include "battle/rules/BattleMessages.h"

namespace Sorvanta::Testing {
namespace {

using enum BattleEffectType;
using Target = BattleTargetType;

class TurnTest : public BattleTest {
protected:
    /// Resolves a turn in which the party and then the enemies cast these, and names the casters in order.
    std::string Order(std::array<int, 6> spellIds)
    {
        // Drops the steps of the last turn, so that the result names this turn's casters only.
        model.ScriptInfo().Clear();
        model.ProcessTurnStart();
        for (int slot = 0; slot < 3; ++slot) {
            // Heroes are chosen by id, which is slot + 1, and enemies by slot. Entries 0 to 2
            // belong to the party and 3 to 5 to the enemies.
            model.SetCharaSelectedSpell(slot + 1, spellIds[slot]);
            model.SetEnemyPredictionSkill(slot, spellIds[slot + 3]);
        }
        executor.ExecuteTurnLogic();
        std::string order;
        for (const BattleScriptRecord& step : model.ScriptInfo().CommandList()) {
            // Steps without a spell, such as refreshes, name no caster. Each name ends with a
            // space, which the expected texts repeat.
            if (step.script.spellMaster)
                order += fmt::format("{}{} ", step.script.IsPlayerAction() ? 'P' : 'E', step.script.ActorIndex());
        }
        return order;
    }

    std::vector<int> Hand()
    {
        std::vector<int> ids;
        for (const BattleLogicSpellData& spell : P(0).DealedSpellCardList())
            ids.push_back(spell.SpellCardId());
        return ids;
    }
};

TEST_F(TurnTest, UnitsActBySpeedAsItStandsAtEachPick)
{
    const int hit = Add(Attack(100));
    const int first = Add(Attack(100, 1, Own(PreemptiveAttack, 0)));
    const int slow = Add(Spell(Foe(Speed, 900, Target::All, 1)));
    const int kill = Add(Attack(100'000));
    const int revive = Add(Spell(Own(Revive, 500, Target::HpMpZero)));
    Start();
    // With 60 the third enemy acts before the party, and with 50 the second acts after it.
    E(1).baseSpeed = 50;
    E(2).baseSpeed = 60;

    EXPECT_EQ(Order({hit, hit, hit, hit, hit, hit}), "E2 P0 P1 P2 E1 E0 ");
    // The two preemptive casters come first, and between themselves they keep the order of speed.
    EXPECT_EQ(Order({hit, hit, first, first, hit, hit}), "P2 E0 E2 P0 P1 E1 ");
    // E2 slows the whole party with its action, so E1 and E0 overtake it in the same turn. An
    // order fixed at the start of the turn would not show this. The slowing lasts one turn and is
    // gone in the next call.
    EXPECT_EQ(Order({hit, hit, hit, hit, hit, slow}), "E2 E1 E0 P0 P1 P2 ");
    // Felled and revived before its pick, P0 still acts; down when the turn begins, it does not.
    EXPECT_EQ(Order({hit, revive, hit, hit, hit, kill}), "E2 P1 P0 P2 E1 E0 ");
    P(0).SetAsDead();
    // P1 revives P0 here too, but P0 was down at the start and gets no action this turn.
    EXPECT_EQ(Order({hit, revive, hit, hit, hit, hit}), "E2 P1 P2 E1 E0 ");
}

TEST_F(TurnTest, AWholeTurnPlaysEachActionInFullThenTheTurnEnd)
{
    const int hit = Add(Attack(1500));
    const int poison = Add(Spell(Foe(Poison, 0)));
    const int regenerate = Add(Spell(Own(HpAutoHeal, 100, Target::All, 2)));
    const int strike = Add(Attack(1000));
    Start();

    Order({hit, poison, regenerate, strike, strike, strike});

    // Poison hurts an enemy right after its own action, while the auto heal waits for the end of
    // the turn. Only party actions move the gauge.
    EXPECT_EQ(Transcript(model), "P0 attacks E0:hp-150 | refresh | gauge 1"
                                 " | P1 casts E0:Poison E1:Poison E2:Poison | refresh | gauge 1"
                                 " | P2 casts P0:+HpAutoHeal P1:+HpAutoHeal P2:+HpAutoHeal | refresh | gauge 1"
                                 " | E0 attacks P0:hp-100 | refresh | show E0:hp-100"
                                 " | E1 attacks P0:hp-100 | refresh | show E1:hp-100"
                                 " | E2 attacks P0:hp-100 | refresh | show E2:hp-100"
                                 " | show P0:hp+100 P1:hp+100 P2:hp+100");
    // P0 ends at 1000 - 300 + 100 = 800, and E0 at 1000 - 150 - 100 = 750.
    EXPECT_EQ(std::tuple(P(0).hp, P(0).mp, E(0).hp), std::tuple(800, 90, 750));
    EXPECT_EQ(std::tuple(P(0).buffDebuffList[0].restTurn, E(1).sickList[0].restTurn), std::tuple(1, 2));
}

TEST_F(TurnTest, TheTurnEndsWithAutoHealsRecoveryAndCountDown)
{
    Start();
    P(1).hp = 500;
    // The two hit point heals are shown as one sum of 150. The first has one turn and runs out in
    // the countdown, which leaves 50.
    P(1).AddBuffDebuff(Own(HpAutoHeal, 100, {}, 1));
    P(1).AddBuffDebuff(Own(HpAutoHeal, 50, {}, 2));
    P(1).AddBuffDebuff(Own(MpAutoHeal, 100, {}, 1));
    E(0).AddBuffDebuff(Own(HpAutoHeal, 10, {}, 1000));
    // Paralysis is added twice, and one recovery must end it altogether.
    for (const BattleEffectType ailment : {Depression, Paralysis, Paralysis, Poison})
        P(2).AddSick(Foe(ailment, 0));
    RigRolls({{100, 299}, {0, 999}, {100, 299}});

    // Runs the end of the turn without any unit acting, so the transcript holds nothing else.
    executor.Execute();

    EXPECT_EQ(Transcript(model), "show P1:hp+150 P1:mp+10 | show E0:hp+10");
    EXPECT_EQ(P(1).AutoHpHealValue(), 50);
    EXPECT_EQ(E(0).buffDebuffList[0].restTurn, 999);
    EXPECT_TRUE(!P(2).IsParalysis() && P(2).IsPoison() && P(2).IsDepression());
}

TEST_F(TurnTest, AnEnemyPlansItsFirstTriggerThatHolds)
{
    using enum EnemyTriggerType;
    auto& row = tables.enemyMaster.param[0];
    // The cards get the ids 1 to 4 in the order of these lines, so a planned id tells which
    // trigger held.
    std::tie(row.trigger1, row.spellId1) = std::pair(HpLessThan50Percent, Add(Spell()));
    std::tie(row.trigger3, row.spellId3) = std::pair(FixedTurn2, Add(Spell()));
    std::tie(row.trigger4, row.spellId4) = std::pair(EnemyTriggerType::Poison, Add(Spell()));
    std::tie(row.trigger10, row.spellId10) = std::pair(HpMax, Add(Spell()));
    row.passiveSpellId1 = Add(Spell(Own(PassiveRegistToSick, 250)));
    Start();
    // Sets the hit points and leaves them set, which the steps further down rely on. No plan is
    // given as 0.
    const auto plan = [&](int hp, int turn) {
        E(0).hp = hp;
        const auto* spell = E(0).PlanSpell(turn);
        return spell ? spell->SpellCardId() : 0;
    };

    EXPECT_EQ(plan(1000, 1), 4);
    // Turn 2 and full hit points both hold here, and the lower trigger slot wins. The case below
    // adds the first slot, which wins over turn 2 in turn.
    EXPECT_EQ(plan(1000, 2), 2);
    EXPECT_EQ(plan(509, 2), 1);
    // Of 1000 hit points, 509 still meets the half trigger and 515 does not, so no trigger is
    // left.
    EXPECT_EQ(plan(515, 1), 0);
    EXPECT_EQ(E(0).GetToleranceToDeathRate(false), 250);

    // The enemy still has 515 hit points and finds no spell, so its action is shown as failed.
    executor.DecideEnemyActivity();
    executor.ExecuteUnitAction(E(0));
    EXPECT_EQ(Transcript(model), "show E0:failed");
    // Written in full because the using line of this function makes plain Poison mean the trigger.
    E(0).AddSick(Foe(BattleEffectType::Poison, 0));
    EXPECT_EQ(plan(515, 1), 3);
}

TEST_F(TurnTest, ADeckIsDealtWholeEveryFiveTurns)
{
    for (int i = 0; i < 20; ++i)
        Give(1, Add(Spell()));
    // The awakening card is not given to the deck. It belongs to hero 1 through scopeCategory.
    Card awakening = Spell();
    awakening.extype = BattleExType::AwakingSkill;
    awakening.rarity = awakening.scopeCategory = 1;
    const int awakeningId = Add(awakening);
    Start();
    // Counts the different cards over five deals. With four cards in a hand, 20 means that none
    // came twice. The caller chooses how the first hand is dealt.
    const auto dealFive = [&](auto firstDeal) {
        std::set<int> seen;
        for (int turn = 0; turn < 5; ++turn) {
            turn == 0 ? firstDeal() : model.ProcessTurnStart();
            std::ranges::copy(Hand(), std::inserter(seen, seen.end()));
        }
        return seen.size();
    };

    for (int cycle = 0; cycle < 2; ++cycle)
        EXPECT_EQ(dealFive([&] { model.ProcessTurnStart(); }), 20u);
    // Takes one hand out of a new cycle. The respell must then start over with the whole deck,
    // because going on with the 16 cards left would repeat some within five deals.
    model.ProcessTurnStart();
    EXPECT_EQ(dealFive([&] { model.DoCharaRespell(0); }), 20u);
    EXPECT_FALSE(P(0).CanRespell());

    // With enough awakening points the dealt hand ends with the awakening card, and it still holds
    // four cards. The respell count stays at 0.
    P(0).awakingPoint = 10;
    model.DoCharaRespell(0);
    EXPECT_EQ(P(0).restRespellCount, 0);
    EXPECT_EQ(Hand().size(), 4u);
    EXPECT_EQ(Hand().back(), awakeningId);
}

TEST_F(TurnTest, AShortDeckDealsWhatItHasAndGivesItsPassives)
{
    OptionalEffect fixed = Own(PassiveHpUp, 50);
    fixed.effectLogic = BattleEffectLogic::AdditionValue;
    Give(1, Add(Spell(Own(PassiveHpUp, 100), fixed)));
    Give(1, Add(Spell(Own(PassiveHpUp, 100), Foe(PassivePowerUp, 500))));
    // No card has this id, so the deck is dealt without it.
    Give(1, 404);
    Start();
    P(0).awakingPoint = 10;
    model.ProcessTurnStart();

    EXPECT_EQ(Hand().size(), 2u);
    EXPECT_EQ(P(0).AutoModeSpellId(), Hand().back());
    EXPECT_EQ(P(1).AutoModeSpellId(), 0);
    // Both passives of 100 are taken from the base of 1000, and the fixed one adds 50: 1000 + 100
    // + 100 + 50. Compounding would give 1260.
    EXPECT_EQ(P(0).hp, 1250);
    // A passive aimed at the foe does not raise the holder's own power.
    EXPECT_EQ(P(0).basePower, 100);
}

// Each step adds a fault and leaves the earlier ones, except the missing cards, so the reasons
// also pin the order of the checks: quest, party, waves, enemies.
TEST_F(TurnTest, AQuestThatCannotBeFoughtIsRefused)
{
    EXPECT_EQ(TryStart().Reason(), "the party holds no cards");
    Give(1, Add(Spell()));
    tables.enemyMaster.param.clear();
    EXPECT_EQ(TryStart().Reason(), "wave 1 of quest 1 has no enemies");
    tables.questMaster.param[0] = {.id = 1, .isReleased = 1};
    EXPECT_EQ(TryStart().Reason(), "quest 1 has no waves");
    tables.battleCharaMaster.param.clear();
    EXPECT_EQ(TryStart().Reason(), "the party is empty");
    tables.questMaster.param.clear();
    EXPECT_EQ(TryStart().Reason(), "the quest has no released row");
}

TEST_F(TurnTest, ThePreloadCoversDecksAwakeningSpellsAndEveryWave)
{
    Give(1, Add({.attackEffectId = 7, .effectId2 = 9, .cameraWorkId = 5, .isReleased = 1}));
    Add({.rarity = 1,
         .extype = BattleExType::AwakingSkill,
         .scopeCategory = 1,
         .supportCharaId = 2,
         .effectId1 = 8,
         .cameraWorkId = 6,
         .isReleased = 1});
    // Shares effect 7 and image 101 with rows that are already there, to show that each id is
    // listed once.
    tables.enemyMaster.param.push_back(
        {.id = 4,
         .imageId = 101,
         .hp = 1,
         .mp = 1,
         .trigger1 = EnemyTriggerType::Normal,
         .spellId1 = Add({.attackEffectId = 7, .effectId1 = 3, .cameraWorkId = 4, .isReleased = 1})});
    tables.enemyWaveMaster.param.push_back({.id = 2, .enemyId3 = 4});
    // Links the new wave to the quest, so the enemy is met in wave 2 only.
    tables.questMaster.param[0].npcid2 = 2;
    Start();

    // Ids stand in the order in which they are first met: the deck, the awakening card, then the
    // enemies. Ids left unset do not appear.
    EXPECT_EQ(model.DistinctEffectIds(), (std::vector{7, 9, 8, 3}));
    EXPECT_EQ(model.DistinctCameraWorkIds(), (std::vector{1001, 1002, 5, 6, 4}));
    EXPECT_EQ(model.DistinctSupportCharaIds(), std::vector{2});
    EXPECT_EQ(model.DistinctEnemyImageIds(), (std::vector{101, 102, 103}));
}

TEST_F(TurnTest, ADoubleWipeWinsOnlyTheLastWave)
{
    Start();
    // Fells both sides at once. A hero without magic points counts as fallen, just like one
    // without hit points.
    const auto wipe = [&] {
        for (int slot = 0; slot < 3; ++slot)
            P(slot).mp = E(slot).hp = 0;
        return model.Outcome();
    };
    EXPECT_EQ(wipe(), BattleOutcome::Lose);
    // A new wave starts again at turn 1, while the total goes on to 2.
    model.Advance();
    EXPECT_EQ(std::tuple(model.Wave(), model.Turn(), model.TotalTurn()), std::tuple(2, 1, 2));
    EXPECT_EQ(wipe(), BattleOutcome::Win);
}

TEST_F(TurnTest, AReleasedModelKeepsOnlyTheAutoMode)
{
    Start();
    model.SwitchAutoMode();
    for (int slot = 0; slot < 3; ++slot)
        P(slot).SetAsDead();
    EXPECT_EQ(model.RandomAliveCharaId(), 0);
    // Needs both values above zero to count as alive. As the only one standing, hero 3 is the one
    // possible pick.
    P(2).hp = P(2).mp = 1;
    EXPECT_EQ(model.RandomAliveCharaId(), 3);

    model.Release();
    EXPECT_EQ(std::tuple(model.Wave(), model.Turn(), model.TotalTurn()), std::tuple(0, 0, 0));
    EXPECT_TRUE(model.CharaDataList().empty() && !model.QuestData() && model.IsAutoBattleMode());
}

TEST_F(TurnTest, AnUpdateMessageShowsTheStepBeingPlayedAndAtLastTheLiveUnits)
{
    const int hit = Add(Attack(1000));
    Start();
    Order({hit, hit, hit, hit, hit, hit});
    // Changes the live unit after the turn was recorded. The message still shows 1000 - 100 = 900
    // from the current step, and 5 once the steps are used up.
    E(0).hp = 5;

    EXPECT_EQ(BattleUIUpdateMessage().enemyDataList[0].hp, 900);
    while (model.ScriptInfo().HasMore())
        model.ScriptInfo().MoveToNext();
    EXPECT_EQ(BattleUIUpdateMessage().enemyDataList[0].hp, 5);
}

TEST_F(TurnTest, GoingBackLandsOnTheChoiceOfALivingMember)
{
    struct Choice : BattlePhase {
        explicit Choice(int slot) : slot(slot) {}
        BattlePhaseType PhaseType() const override { return BattlePhaseType::PlayerActionSelect; }
        int CharaIndex() const override { return slot; }
        int slot;
    };
    Start();
    BattleModelPhaseInfo& phases = model.PhaseInfo();
    // Builds three choices, one for each slot, moves to the given index and goes back once. Index
    // 3 lies past the last choice.
    const auto backFrom = [&](int from, int partySize = 3) {
        phases.Clear();
        for (int slot = 0; slot < 3; ++slot)
            phases.Add(std::make_shared<Choice>(slot));
        while (phases.CurrentIndex() < from)
            phases.MoveToNext();
        // Passes only the first members, so a party of one has nobody in slots 1 and 2.
        phases.BackToPrev(model.CharaDataList().first(partySize));
        return phases.CurrentIndex();
    };

    EXPECT_EQ(backFrom(0), 0);
    EXPECT_EQ(backFrom(2), 1);
    // Past the last choice there is no going back.
    EXPECT_EQ(backFrom(3), 3);
    EXPECT_EQ(backFrom(2, 1), 0);
    // A fallen member is skipped, so going back from slot 2 reaches slot 0.
    P(1).mp = 0;
    EXPECT_EQ(backFrom(2), 0);
}

} // namespace
} // namespace Sorvanta::Testing
