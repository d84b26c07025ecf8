// The battle's flow on content that strays from the usual.

#include "battle/rules/BattleMessages.h"
#include "battle/stage/camerawork/BattleCameraWorkManager.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "battle/stage/flow/BattleScriptCommands.h"
#include "battle/stage/flow/BattleScriptExecutor.h"
#include "platform/graphics/Camera.h"
#include "platform/streams/MessageBroker.h"
#include "play/BattlePlayFixture.h"

namespace Sorvanta {
namespace {

using BattleFlowTest = BattlePlayFixture;

TEST_F(BattleFlowTest, AQuestThatCannotBeFoughtLeadsBackToTheShell)
{
    Enter(9999, 1);
    game.WaitFor("OkPopup/'バトルを開始できませんでした'");
    game.Tap("OkPopup/Close");
    EXPECT_TRUE(game.Reach("ToQuest"));
    // A single error is expected; a second would mean that the one failure was reported twice.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BattleFlowTest, WithoutAnyCameraWorkTheBattleStillEndsOnOnePanel)
{
    // ChangeTables restarts the game on the edited tables, so it has to come before auto mode is
    // switched on and the battle is entered.
    ChangeTables([](MasterTables& tables) { tables.cameraWorkResourceMaster.param.clear(); });
    Battle().SwitchAutoMode();
    Enter(1, 50);
    game.WaitFor("ResultWin", battleFrameLimit);
    // Gives a second panel five seconds to appear before the count.
    game.StepSeconds(5);
    EXPECT_EQ(game.FindAll("ResultWin").size(), 1u);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(BattleFlowTest, ASkippedResultCameraWorkStillOpensOnePanel)
{
    // The panel's action sits at 9 in this work, so after an early skip the panel has to be opened
    // by the skip itself.
    game.Engine().WriteAsset("cameraworks/Win.xml", R"(<CameraWorkObject isAbleToSkip="true" isAnotherSpace="true">
        <Action type="BattleResult" at="9"/></CameraWorkObject>)");
    Battle().SwitchAutoMode();
    Enter(1, 50);
    // The recorded quest progress marks the win. Waiting for the panel instead would leave nothing
    // to skip.
    game.WaitUntil([] { return !State().QuestProgressList().empty(); }, "the win", battleFrameLimit);
    game.Tap("Skip");
    game.WaitFor("ResultWin", 120);
    // Runs past the action's own time at 9, so a skipped work that went on regardless would open a
    // second panel and fail the count.
    game.StepSeconds(12);
    EXPECT_EQ(game.FindAll("ResultWin").size(), 1u);
}

TEST_F(BattleFlowTest, AnAttackThatAlsoRevivesStandsTheFallenUp)
{
    ChangeTables([](MasterTables& tables) {
        for (auto& card : tables.spellcardMaster.param) {
            if (card.scopeCategory == 1 || card.scopeCategory == 3) {
                // Fields not named here fall back to their defaults, so nothing of the old card
                // survives but its id and scopeCategory. The category has to stay, as it is what
                // picks the cards to rewrite.
                card = {.id = card.id,
                        .targetType = BattleTargetType::All,
                        .effectQuantity = 1,
                        .optionalEffectType1 = BattleEffectType::Revive,
                        .optionalTargetType1 = BattleTargetType::HpMpZero,
                        .optionalEffectSide1 = BattleEffectSide::ActorSide,
                        .optionalEffectValue1 = 1000,
                        .scopeCategory = card.scopeCategory,
                        .cameraWorkId = 101,
                        .isReleased = 1};
            }
        }
    });
    Enter(1, 50);
    // The battle data and the figure on stage hold the fallen state separately, so both are set.
    // Auto mode follows afterwards, so that the member is already down when the first turn is
    // chosen.
    Battle().CharaDataList()[0].SetAsDead();
    Slots().GetCharaController(true, 0)->SetAlive(false);
    Battle().SwitchAutoMode();

    game.WaitUntil([] { return Battle().Turn() == 2; }, "the second turn");
    EXPECT_TRUE(Slots().GetCharaController(true, 0)->Chara3DModelController()->IsAlive());
}

TEST_F(BattleFlowTest, ARingWhosePhaseWasLeftChoosesNothing)
{
    Enter(1, 50);
    AwaitChoiceOf(0);
    game.Tap("CommandItem[0]");
    AwaitChoiceOf(1);
    // Steps the phase back to slot 0 without touching the ring that was opened for slot 1. The
    // next tap must then count for neither slot: the chooser stays at 0, and slot 1 gets no spell.
    MessageBroker::Publish(BattleBackCommandMessage{});
    game.Tap("CommandItem[0]");
    EXPECT_EQ(Chooser(), 0);
    EXPECT_FALSE(Battle().CharaSelectedSpellDict().contains(Battle().CharaDataList()[1].id));
}

TEST_F(BattleFlowTest, ACameraWorkStopsTheStockMoveThatIsStillRunning)
{
    Enter(1, 50);
    AwaitChoiceOf(0);
    BattleCameraWorkManager& director = *BattleCameraWorkManager::Instance();
    const CameraWork::CameraWork cut{.actionType = CameraWork::CameraWorkActionType::SetCameraPosAndAim,
                                     .cameraPos = {0, 9, 0}};
    const CameraWorkObject work{.actorFocusSide = CameraWork::CameraTargetSide::Player, .cameraWorkList = {cut}};
    // The stock move has to start first, so that it is under way when the cut arrives. The cut
    // puts the camera at a height of 9, and a move still running would have pulled it away within
    // the half second before the check.
    director.StartSimpleCameraWork(SimpleCameraWorkType::BattleStart, 0);
    director.StartCameraWork(std::make_shared<CameraWorkObject>(work), {}, {});
    game.StepSeconds(0.5f);
    EXPECT_NEAR(director.MainCamera()->Object().Position().y, 9, 0.01);
}

TEST_F(BattleFlowTest, AnEnemyNeverBorrowsTheCutInOfTheHeroWithItsId)
{
    Enter(1, 50);
    AwaitChoiceOf(0);
    const CameraWorkObject work{.cameraWorkList = {{.actionType = CameraWork::CameraWorkActionType::SkillCutInUI}}};
    // Both scripts carry the id of party member 0 and differ in isPlayer alone. The enemy's turn
    // comes first, because a cut-in left on screen by the hero would make the enemy's check fail.
    for (const bool isPlayer : {false, true}) {
        BattleScript script{.actorCharaData = Battle().CharaDataList()[0]};
        script.actorCharaData.isPlayer = isPlayer;
        std::make_shared<BattleOptionalEffectScriptCommand>(std::make_shared<CameraWorkObject>(work), script)
            ->Execute({});
        game.Step(5);
        EXPECT_EQ(game.IsShown("CharaCutIn"), isPlayer);
    }
}

TEST_F(BattleFlowTest, AnEmptyScriptQueueCompletesAtOnce)
{
    Enter(1, 50);
    AwaitChoiceOf(0);
    bool isCompleted = false;
    // No frame is stepped before the flag is read, so the callback has to run inside this call. A
    // completion put off to the next frame would fail.
    Slots().Object().AddComponent<BattleScriptExecutor>().StartScriptExecution([&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);
}

TEST_F(BattleFlowTest, ASmallerWaveLeavesNoModelBehind)
{
    ChangeTables([](MasterTables& tables) {
        // The first wave fills three slots and the second just one, so slots 1 and 2 have to give
        // up their models between the waves.
        tables.enemyWaveMaster.param.push_back({.id = 9001, .enemyId1 = 1, .enemyId2 = 1, .enemyId3 = 1});
        tables.enemyWaveMaster.param.push_back({.id = 9002, .enemyId1 = 1});
        tables.questMaster.param.front().npcid1 = 9001;
        tables.questMaster.param.front().npcid2 = 9002;
    });
    Battle().SwitchAutoMode();
    Enter(1, 50);
    // Waiting for slot 0's choice as well as the wave number lets the new wave take its places
    // before the slots are examined.
    game.WaitUntil([] { return Battle().Wave() == 2 && Chooser() == 0; }, "the second wave", battleFrameLimit);

    // In the second wave a model is expected at index 0 and none at any other index.
    for (const BattleEnemyCharaController* slot : Slots().EnemyCharaControllers())
        EXPECT_EQ(static_cast<bool>(slot->Chara3DModelController()), slot->Index() == 0);
}

} // namespace
} // namespace Sorvanta
