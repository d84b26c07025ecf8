/*
 * Follows the game from its start: logo, title, prologue, tutorial battle and home, and then the
 * header and footer that frame the screens. Unlike the fixtures that enter home first, this one
 * leaves the game at its very beginning, so each test decides how far to go. Restarts show what a
 * second start resumes from the save files.
 */
#include "play/PlayFixture.h"

#include "battle/rules/BattleModel.h"
#include "core/story/ScenarioManager.h"
#include "outgame/deck/CharaModel.h"
#include "outgame/growth/EnhanceModel.h"

namespace Sorvanta {
namespace {

using StartPlayTest = PlayFixture;

// A whole battle has to fit into this many frames.
constexpr int battleFrameLimit = 20'000;

TEST_F(StartPlayTest, FirstStartLeadsThroughTheTutorialToHomeAndTheSecondResumes)
{
    game.WaitFor("Title/Start");
    // A tap in the middle of the screen starts the game as well as the button does.
    game.TapAt(Vector2(Screen::Current().size) / 2.0f);
    EXPECT_FALSE(game.Reach("Title/Restore"));

    game.Tap("StorySkip");
    game.WaitFor("Battle");
    EXPECT_EQ(BattleModel::Instance().QuestData()->Id(), Define::TUTORIAL_QUEST_ID);
    game.Tap("StorySkip");
    game.Tap("HelpPopup/Close");
    game.Tap("Auto");
    game.Tap("CommandItem[0]");
    game.WaitFor("ResultWin", battleFrameLimit);
    // The result has several pages, so Next is tapped until none is left.
    while (game.IsShown("ResultWin"))
        game.Tap("ResultWin/Next");
    game.WaitFor("ToQuest");
    game.Settle();
    EXPECT_EQ(game.TextOf("Header/SceneName"), "ホーム");
    const std::string purse = game.TextOf("Purse");
    // An empty purse would make the comparison after the restart meaningless.
    EXPECT_NE(purse, "0");

    game.Restart();
    game.Tap("Title/Start");
    EXPECT_EQ(game.TextOf("Purse"), purse);
    game.Tap("ToQuest");
    game.Tap("AreaRow");
    EXPECT_EQ(game.FindAll("QuestRow").size(), 2);
    game.Tap("QuestRow[1]");
    game.Tap("Sortie");
    game.WaitFor("Battle");
    EXPECT_EQ(BattleModel::Instance().QuestData()->Id(), 2);
}

TEST_F(StartPlayTest, QuittingInThePrologueSkipsTheTutorial)
{
    game.Tap("Title/Start");
    // Once the mark shows, the prologue is really under way, and quitting interrupts it.
    game.WaitFor("ProceedMark");

    game.Restart();
    game.Tap("Title/Start");

    EXPECT_TRUE(game.Reach("ToQuest"));
    EXPECT_FALSE(ScenarioManager::Instance().IsPlaying());
}

TEST_F(StartPlayTest, WithoutAPrologueTheTutorialBattleStillStarts)
{
    // Replaces the scenario catalogue with an empty one, so that no prologue can be found at the
    // restart.
    game.options.prepare = [this] {
        game.Engine().WriteAsset("resources/QuestScenarioInfo.xml", "<QuestScenarioInfo/>");
    };
    game.Restart();

    game.Tap("Title/Start");
    game.WaitFor("Battle");

    // Taking the errors is also needed for the test to pass, since TearDown() fails on any that
    // are left.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("prologue")));
}

TEST_F(StartPlayTest, ATapCutsTheLogoShort)
{
    // Every measurement restarts the game, so the two calls below do not depend on their order.
    const auto framesToTitle = [this](bool taps) {
        game.Restart();
        game.WaitFor("Boot/Proceed");
        game.Step(5);
        const int64_t start = Time::Frame();
        for (int tap = 0; taps && tap < 3; ++tap)
            EXPECT_TRUE(game.TryTap("Boot/Proceed"));
        game.WaitFor("Title/Start");
        return Time::Frame() - start;
    };
    // The taps must save more than 60 frames, so a chance difference of a few is not enough.
    EXPECT_LT(framesToTitle(true) + 60, framesToTitle(false));
}

TEST_F(StartPlayTest, TheShellFollowsTheScreenInFront)
{
    game.options.language = "en";
    RestartToHome();
    EXPECT_FALSE(game.IsShown("Footer"));

    game.Tap("ToQuest");
    game.Tap("AreaRow");
    EXPECT_EQ(game.TextOf("Header/SceneName"), "Quests");
    // The home screen lies behind the quest list, and its button must not be reachable through it.
    EXPECT_FALSE(game.Reach("ToQuest"));

    // As after a battle: a new shell, under a name that has not changed.
    Shortcuts::EnterHome(game);
    EXPECT_EQ(game.TextOf("Header/SceneName"), "Quests");

    // The new shell still knows the way back from quests to areas.
    game.Tap("Footer/Back");
    EXPECT_EQ(game.TextOf("Header/SceneName"), "Areas");
    game.Tap("Footer/ToHome");
    EXPECT_EQ(game.TextOf("Header/SceneName"), "Home");
    EXPECT_FALSE(game.IsShown("Footer"));
    EXPECT_TRUE(game.Reach("ToQuest"));
}

TEST_F(StartPlayTest, TheShellOffersGrowthAndPartyOnlyWhereNoCharacterHasBeenChosen)
{
    const struct {
        SceneType screen;
        bool offersGrowth, offersParty;
    } screens[]{
        {SceneType::QuestArea, true, true},    {SceneType::Gacha, true, true},
        {SceneType::EnhanceList, false, true}, {SceneType::CharaDeck, true, false},
        {SceneType::Enhance, false, false},    {SceneType::Revive, false, false},
        {SceneType::SorceryUp, false, false},  {SceneType::CharaSelect, false, false},
        {SceneType::SpellDeck, false, false},
    };
    Shortcuts::EnterHome(game);
    // Some of the screens below show one character and are opened directly here, so the choice
    // that normally comes before them is made in advance.
    EnhanceModel::Instance().SetSelectedCharaId(1);
    CharaModel::Instance().SetSelectedCharaIdAndDeckNo(1, 1);
    for (const auto& [screen, offersGrowth, offersParty] : screens) {
        Shortcuts::Open(game, screen);
        EXPECT_EQ(game.IsShown("Footer/Enhance"), offersGrowth) << NameOf(screen);
        EXPECT_EQ(game.IsShown("Footer/Deck"), offersParty) << NameOf(screen);
        // Back is offered on every screen of the table, whichever of the other two buttons is
        // missing.
        EXPECT_TRUE(game.Reach("Footer/Back")) << NameOf(screen);
    }
}

} // namespace
} // namespace Sorvanta
