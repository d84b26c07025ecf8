// The battle's flow on content that strays from the usual.

#include "battle/stage/camerawork/BattleCameraWorkManager.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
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
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BattleFlowTest, WithoutAnyCameraWorkTheBattleStillEndsOnOnePanel)
{
    ChangeTables([](MasterTables& tables) { tables.cameraWorkResourceMaster.param.clear(); });
    Battle().SwitchAutoMode();
    Enter(1, 50);
    game.WaitFor("ResultWin", battleFrameLimit);
    game.StepSeconds(5);
    EXPECT_EQ(game.FindAll("ResultWin").size(), 1u);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(BattleFlowTest, ASkippedResultCameraWorkStillOpensOnePanel)
{
    game.Engine().WriteAsset("cameraworks/Win.xml", R"(<CameraWorkObject isAbleToSkip="true" isAnotherSpace="true">
        <Action type="BattleResult" at="9"/></CameraWorkObject>)");
    Battle().SwitchAutoMode();
    Enter(1, 50);
    game.WaitUntil([] { return !State().QuestProgressList().empty(); }, "the win", battleFrameLimit);
    game.Tap("Skip");
    game.WaitFor("ResultWin", 120);
    game.StepSeconds(12);
    EXPECT_EQ(game.FindAll("ResultWin").size(), 1u);
}

TEST_F(BattleFlowTest, AnAttackThatAlsoRevivesStandsTheFallenUp)
{
    ChangeTables([](MasterTables& tables) {
        for (auto& card : tables.spellcardMaster.param) {
            if (card.scopeCategory == 1 || card.scopeCategory == 3) {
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
    Battle().CharaDataList()[0].SetAsDead();
    Slots().GetCharaController(true, 0)->SetAlive(false);
    Battle().SwitchAutoMode();

    game.WaitUntil([] { return Battle().Turn() == 2; }, "the second turn");
    EXPECT_TRUE(Slots().GetCharaController(true, 0)->Chara3DModelController()->IsAlive());
}

TEST_F(BattleFlowTest, ASmallerWaveLeavesNoModelBehind)
{
    ChangeTables([](MasterTables& tables) {
        tables.enemyWaveMaster.param.push_back({.id = 9001, .enemyId1 = 1, .enemyId2 = 1, .enemyId3 = 1});
        tables.enemyWaveMaster.param.push_back({.id = 9002, .enemyId1 = 1});
        tables.questMaster.param.front().npcid1 = 9001;
        tables.questMaster.param.front().npcid2 = 9002;
    });
    Battle().SwitchAutoMode();
    Enter(1, 50);
    game.WaitUntil([] { return Battle().Wave() == 2 && Chooser() == 0; }, "the second wave", battleFrameLimit);

    for (const BattleEnemyCharaController* slot : Slots().EnemyCharaControllers())
        EXPECT_EQ(static_cast<bool>(slot->Chara3DModelController()), slot->Index() == 0);
}

} // namespace
} // namespace Sorvanta
