/*
 * Plays the prototype battle both through its buttons and straight on its model, and checks turns,
 * wins, losses, waves and playback that is cut short. The fixture enters the scene and waits until
 * the party may choose. From there a test either taps cards and lets the phases run as time is
 * stepped, or writes choices into the model and has Resolve() settle the turn at once, with no
 * playback. Both ways change the same BattleProtoModel instance, so the tests that use Resolve()
 * start from Initialize() to have known hit points.
 */
#include "battle/rules/BattleMessages.h"
#include "devtools/prototype/BattleProtoChoicePhaseCommands.h"
#include "devtools/prototype/BattleProtoScriptCommands.h"
#include "devtools/prototype/BattleProtoScriptExecutor.h"
#include "devtools/prototype/BattleProtoUIManager.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/streams/MessageBroker.h"
#include "play/SampleFixture.h"

namespace BattleProto {
namespace {

using testing::ElementsAre;
using enum BattleProtoPlayType;

// Ids of assets/prototype/Skills.xml.
constexpr int strike = 1;
constexpr int healAll = 12;
constexpr int strikeAll = 13;
constexpr int buffAll = 21;
constexpr int debuffAll = 32;
constexpr int enemyStrikeAll = 2;

class PrototypeBattle : public SampleFixture {
protected:
    // The base class has already waited for the sample's battle field, so the button can be tapped
    // here, and each test body starts with the first choice open.
    PrototypeBattle()
    {
        game.Tap("ToPrototype");
        AwaitChoice();
    }

    void AwaitChoice()
    {
        game.WaitUntil([&] { return model.CurrentPhaseType() == BattleProtoPhaseType::PlayerActionSelect; },
                       "a choice");
        // Callers act a second into the choice, not on the first frame of its phase.
        game.StepSeconds(1);
    }

    void Start(std::string_view button)
    {
        game.Tap(fmt::format("PlayTypes/{}", button));
        AwaitChoice();
    }

    // Places count from 0, and each tap settles the choice of one character, so a full party needs
    // three places.
    void PlayCards(std::initializer_list<int> places)
    {
        for (const int place : places)
            game.Tap(fmt::format("CommandItem[{}]", place));
    }

    /// Luka's fourth card is a cut scene that hits every enemy.
    void StrikeAll() { PlayCards({3, 1, 2}); }

    // Writes a choice past the card UI. The id must exist in the skill master, since the result is
    // dereferenced; the default targets are all three slots.
    void Choose(int slot, int skillId, std::vector<int> targets = {0, 1, 2})
    {
        model.SetSelectedSkill(slot, *Masters().SkillMaster().GetSkillDataById(skillId));
        model.SetSelectedTarget(slot, std::move(targets));
    }

    /// Settles a turn in which every enemy hits the whole party, and lists its steps as "Attack P0".
    std::vector<std::string> Resolve()
    {
        // Replaces whatever the enemies had planned, so the outcome does not hang on their own
        // choice.
        model.ClearEnemyPredictionSkill();
        for (int slot = 0; slot < battleSlotCount; ++slot)
            model.SetEnemyPredictionSkill(slot, enemyStrikeAll);
        // Building the list also applies the damage and healing: callers read the new hit points
        // right afterwards, although no step has been played.
        The<BattleProtoScriptExecutor>().CreateBattleScriptList();
        std::vector<std::string> steps;
        for (const auto& command : model.ScriptCommandList()) {
            const BattleProtoScript& step = command->Script();
            steps.push_back(
                fmt::format("{} {}{}", NameOf(step.scriptType), step.isPlayerAction ? 'P' : 'E', step.actorIndex));
        }
        return steps;
    }

    // Takes the party or the enemies alike, but needs at least three units in the list.
    static std::vector<int> HpOf(const auto& units) { return {units[0].hp, units[1].hp, units[2].hp}; }

    std::string Chooser() const { return game.TextOf("NamePlate"); }
    // The cut scene counts as running while the main camera draws its layer and nothing else.
    bool IsInCutScene() const { return Camera::Main()->cullingMask == LayerMask(Layer::CutScene); }

    // The sky must be read before the cut scene starts. Both sides are searched to the last
    // descendant, as a single object left on the cut-scene layer is enough to fail.
    void ExpectPlainStage(const Asset<Material>& sky)
    {
        EXPECT_FALSE(IsInCutScene());
        EXPECT_EQ(RenderSettings::Current().skybox, sky);
        for (const std::string_view side : {"Party", "Enemies"}) {
            for (const GameObject* object : Scenes::Active()->Find(side)->Descendants())
                EXPECT_EQ(object->layer, Layer::Default) << object->Path();
        }
    }

    // Stays usable after the scene has been left, which the tests that walk out of a battle rely
    // on.
    BattleProtoModel& model = BattleProtoModel::Instance();
};

// Slot 0 strikes enemy 1, then the living enemies hit everyone for 50 each. In a normal battle the
// enemy survives with 280, so three hits take the first character from 600 to 450. In Boss and Win
// battles it falls first, so only two hits land and 500 remain.
TEST_F(PrototypeBattle, PlayTypesMultiplyOneSidesDamage)
{
    struct Case {
        BattleProtoPlayType type;
        int enemyHp;
        std::vector<int> partyHp;
    };
    for (const auto& [type, enemyHp, partyHp] : std::vector<Case>{{Normal, 280, {450, 650, 400}},
                                                                  {BossBattle, 0, {500, 700, 450}},
                                                                  {WinBattle, 0, {500, 700, 450}},
                                                                  {LoseBattle, 280, {0, 0, 0}}}) {
        SCOPED_TRACE(NameOf(type));
        model.Initialize(type);
        Choose(0, strike, {1});
        Resolve();
        EXPECT_EQ(model.EnemyDataList()[1].hp, enemyHp);
        EXPECT_EQ(HpOf(model.CharaDataList()), partyHp);
    }
}

TEST_F(PrototypeBattle, ATurnPassesOverTheFallen)
{
    model.Initialize(WinBattle);
    model.CharaDataList()[2].Damaged(9999);
    Choose(0, strike, {0});
    Choose(1, strike, {0});
    Choose(2, strike, {1});
    // Enemy 0 falls to the first strike, so the second character's strike at it gives no step; the
    // third character and enemy 0, both fallen, give none either.
    EXPECT_THAT(Resolve(), ElementsAre("Attack P0", "CameraFocus P0", "Attack E1", "Attack E2"));

    // No Initialize() here: the second turn goes on from the wounds of the first. The heal brings
    // 500 and 700 back to 600 and 800 but leaves the fallen at 0, and with every enemy struck down
    // no enemy step follows.
    model.ClearScriptList();
    Choose(0, healAll);
    Choose(1, strikeAll);
    EXPECT_THAT(Resolve(), ElementsAre("OptionalEffect P0", "Attack P1", "CameraFocus P0"));
    EXPECT_THAT(HpOf(model.CharaDataList()), ElementsAre(600, 800, 0));

    model.Initialize(LoseBattle);
    Choose(0, buffAll);
    Choose(1, debuffAll);
    Choose(2, healAll);
    // Enemy 2 is unhurt but gets no step, because after two attacks nobody in the party is left to
    // hit.
    EXPECT_THAT(Resolve(),
                ElementsAre("Buff P0", "Debuff P1", "OptionalEffect P2", "Attack E0", "Attack E1", "CameraFocus E0"));
    EXPECT_THAT(HpOf(model.EnemyDataList()), ElementsAre(300, 400, 300));
}

TEST_F(PrototypeBattle, IsWonByTapsWithTargetsBackAndRespell)
{
    Start("Win");
    PlayCards({1});
    game.Tap("MenuItem/Back");
    EXPECT_EQ(Chooser(), "ルカ");
    game.Tap("Respell");
    // Two rings would mean that the respell had added one without taking the old one down.
    EXPECT_EQ(game.FindAll("CommandRing").size(), 1);
    for (const std::string_view enemy : {"Enemy2", "Enemy0", "Enemy1"}) {
        AwaitChoice();
        // The enemy is tapped before the card, and the card played next takes it as its target.
        // The first pass taps Enemy2, hence receiver 2 for slot 0 below.
        TapUnit(enemy);
        PlayCards({0});
    }
    EXPECT_THAT(model.SelectedSkillDict().at(0).receiverIndexArray, ElementsAre(2));
    EXPECT_FALSE(game.IsShown("PlayTypes"));

    game.WaitFor("ResultWin");
    // A fallen enemy's model is gone from its holder; the next battle has to fill the holder
    // again.
    EXPECT_EQ(game.WaitFor("Enemy0/EnemyHolder").ChildCount(), 0);
    Start("Loop");
    EXPECT_FALSE(game.IsShown("ResultWin"));
    EXPECT_EQ(game.WaitFor("Enemy0/EnemyHolder").ChildCount(), 1);
    EXPECT_EQ(model.AliveEnemyCount(), 3);
}

TEST_F(PrototypeBattle, IsLostWithoutAskingTheFallen)
{
    Start("Lose");
    // With slot 1 fallen the choice passes from slot 0 to slot 2, so two cards complete the turn
    // and the second is stored under key 2.
    model.CharaDataList()[1].Damaged(9999);
    PlayCards({2});
    EXPECT_EQ(Chooser(), "ネリ");
    PlayCards({1});
    EXPECT_THAT(model.SelectedSkillDict().at(2).receiverIndexArray, ElementsAre(2)) << "a heal for one is the caster's";
    game.WaitFor("ResultLose");
    game.WaitFor("PlayTypes");
    EXPECT_TRUE(model.IsCharaAllDead());
    game.Tap("ResultLose/Proceed");
    game.WaitFor("HomeUI");
}

TEST_F(PrototypeBattle, OnlyTheSecondBossWaveOpensWithTheStory)
{
    Start("Boss");
    StrikeAll();
    game.WaitFor("EnemiesDestroyed");
    game.WaitFor("BossAppears");
    game.Tap("StorySkip");
    EXPECT_EQ(model.Wave(), 2);
    StrikeAll();
    // The wait ends as soon as the wave turns 3, so the phase read next shows that the turn starts
    // without a story before it.
    game.WaitUntil([&] { return model.Wave() == 3; }, "the third wave");
    EXPECT_EQ(model.CurrentPhaseType(), BattleProtoPhaseType::TurnStart);
}

TEST_F(PrototypeBattle, ALoseBattleWhoseEnemiesFallGoesOn)
{
    Start("Lose");
    // With 1 hit point each the enemies fall even to the party of a Lose battle. That must bring
    // on a second wave of three, not a win.
    for (BattleProtoEnemyData& enemy : model.EnemyDataList())
        enemy.hp = 1;
    StrikeAll();
    AwaitChoice();
    EXPECT_EQ(model.Wave(), 2);
    EXPECT_EQ(model.AliveEnemyCount(), 3);
}

TEST_F(PrototypeBattle, ASkippedCutSceneRestoresTheStageAndIgnoresBack)
{
    const Asset<Material> sky = RenderSettings::Current().skybox;
    StrikeAll();
    game.WaitUntil([&] { return IsInCutScene(); }, "the cut scene");
    EXPECT_EQ(game.WaitFor("Party0").layer, Layer::CutScene);
    EXPECT_EQ(game.WaitFor("Party1").layer, Layer::Default);
    EXPECT_NE(RenderSettings::Current().skybox, sky);

    MessageBroker::Publish(BattleBackCommandMessage{});
    EXPECT_TRUE(IsInCutScene()) << "the playback has started over";

    game.Tap("Skip");
    // Half a second is enough to restore the stage but must not be enough to move on to the next
    // step.
    game.StepSeconds(0.5f);
    ExpectPlainStage(sky);
    EXPECT_EQ(model.CurrentScriptIndex(), 0) << "the numbers get no time to be read";
    AwaitChoice();
    EXPECT_EQ(model.Turn(), 2);
}

TEST_F(PrototypeBattle, LeavingAtAnyMomentLeavesNothingRunning)
{
    const Asset<Material> sky = RenderSettings::Current().skybox;
    // In the opening fade, in the cut scene, and in the steps after it.
    for (const float seconds : {0.1f, 2.0f, 6.0f, 9.0f}) {
        SCOPED_TRACE(seconds);
        PlayCards({3, 1});
        // TryTap() is used for the last card so that the seconds follow directly on the tap that
        // starts the turn.
        ASSERT_TRUE(game.TryTap("CommandItem[2]"));
        game.StepSeconds(seconds);
        game.Tap("ToWeather");
        // Gives any playback that survived the scene change time to show itself.
        game.StepSeconds(3);
        ExpectPlainStage(sky);
        EXPECT_FALSE(model.CurrentPhaseType());

        game.Tap("ToPrototype");
        AwaitChoice();
        EXPECT_EQ(model.Turn(), 1);
        EXPECT_EQ(game.FindAll("CommandRing").size(), 1);
        EXPECT_EQ(Chooser(), "ルカ");
    }
    StrikeAll();
    game.Tap("ToHome");
    game.WaitFor("ToBattle");
    game.StepSeconds(5);
    EXPECT_FALSE(model.CurrentPhaseType());
}

TEST_F(PrototypeBattle, TargetSelectionCollectsLivingUnitsAndTakesOneBack)
{
    model.InitializePhaseAndScript();
    UI().HideCharaActionSelectUi();
    model.EnemyDataList()[1].Damaged(9999);
    model.SetSelectedSkill(0, {.targetCount = 2});
    CameraFocusTrObjectGroup group{{{.focusSide = CameraWork::CameraTargetSide::Enemy,
                                     .focusType = CameraWork::CameraFocusType::Singular,
                                     .focusTrs = {game.Find("Enemy0"), game.Find("Enemy1"), game.Find("Enemy2")}}}};
    const auto phase = std::make_shared<BattleProtoPlayerActionTargetSelectPhaseCommand>(group, 0);
    // Counted, not flagged, so that a second completion would be noticed.
    int completions = 0;
    phase->Execute([&] { ++completions; });

    for (const std::string_view enemy : {"Enemy1", "Enemy0", "Enemy0", "Enemy2"})
        TapUnit(enemy);
    // Enemy1 has fallen and is ignored, the second tap on Enemy0 takes the first one back, and
    // Enemy2 stays: one of two targets is still to be chosen. The next tap completes the phase,
    // with receivers in the order of tapping.
    EXPECT_EQ(phase->RestSelectCount(), 1);
    TapUnit("Enemy0");
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(model.SelectedSkillDict().at(0).receiverIndexArray, ElementsAre(2, 0));
}

} // namespace
} // namespace BattleProto
