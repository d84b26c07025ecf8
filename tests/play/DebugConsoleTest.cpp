/*
 * Drives the debug console over the running game: opening it, its hold on input, and the effect of
 * its options. The fixture starts a development build and goes to the home scene, and Tap reaches
 * options by their label. Many tests then restart the game, because what is found afterwards comes
 * from the save and not from memory. That separates options that must be saved, such as grants,
 * from those that must not, such as cool-downs.
 */
#include "play/PlayFixture.h"

#include "content/master/MasterDataManager.h"
#include "core/state/AchievementManager.h"
#include "devtools/debugoptions/DebugOptions.h"
#include "devtools/debugoptions/DevelopmentScenes.h"
#include "platform/console/DebugConsole.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/Input.h"
#include "platform/system/Jobs.h"

namespace Sorvanta {
namespace {

class DebugConsoleTest : public PlayFixture {
protected:
    DebugConsoleTest() : PlayFixture({.isDevelopment = true}) { Shortcuts::EnterHome(game); }

    void Tap(std::string_view name) { Shortcuts::TapConsole(game, name); }
    static MasterDataManager& Masters() { return MasterDataManager::Instance(); }

    void PressF1(int repeats = 0)
    {
        // Feeds the key down repeats + 1 times before a single release, as a held key does, so
        // PressF1(1) is one long press with one repeat.
        for (int i = 0; i <= repeats; ++i) {
            Input::FeedKey(Key::F1, true);
            game.Step();
        }
        Input::FeedKey(Key::F1, false);
        game.Step(2);
    }
};

TEST_F(DebugConsoleTest, OpensByKeyOrCornerAndOnlyInADevelopmentBuild)
{
    const auto middlePixel = [] { return Renderer::Instance().Capture().At(375, 667); };
    // With time stopped the home scene holds still, so a changed pixel comes from the console.
    Time::SetScale(0);
    game.Step();
    const Pixel home = middlePixel();
    // The repeat must not count as a second press, which would close the console again.
    PressF1(/*repeats=*/1);
    EXPECT_TRUE(DebugConsole::IsOpen());
    EXPECT_NE(middlePixel(), home);
    Tap(DebugConsole::cornerButton);
    EXPECT_FALSE(DebugConsole::IsOpen());
    EXPECT_EQ(middlePixel(), home);

    game.options.isDevelopment = false;
    // The build option takes effect at a restart, which also makes the console start from closed.
    RestartToHome();
    PressF1();
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(DebugConsoleTest, KeepsWhatBeginsOnItFromTheGame)
{
    // Both places are looked up before the console opens, as the menu button cannot be reached
    // underneath it.
    const Vector2 menu = *game.Reach("Corner/Menu");
    const Vector2 quests = *game.Reach("ToQuest");
    PressF1();

    Input::FeedKey(Key::MouseLeft, true);
    Input::FeedTouch(0, TouchPhase::Began, menu);
    Input::FeedWheel(1);
    game.Step();
    EXPECT_FALSE(Input::IsHeld(Key::MouseLeft));
    EXPECT_EQ(Input::WheelDelta(), 0);
    // The touch began on the console, so it stays withheld from the game even when it moves over a
    // button beside it.
    Input::FeedTouch(0, TouchPhase::Moved, quests);
    game.Step();
    EXPECT_TRUE(Input::Touches().empty());
    Input::FeedTouch(0, TouchPhase::Ended, quests);
    game.Step();
    game.TapAt(menu);
    game.Settle();
    EXPECT_FALSE(game.IsShown("MenuPopup"));

    game.Tap("ToQuest");
    EXPECT_TRUE(game.IsShown("AreaRow")) << "beside the open console the game still answers";
    game.Tap("Footer/Back");
    PressF1();
    // The same point works once the console is closed, which shows that the earlier tap missed
    // because of the console and not its position.
    game.TapAt(menu);
    game.WaitFor("MenuPopup");
}

TEST_F(DebugConsoleTest, StopsTimeAndStartsItAgain)
{
    Tap("Options");
    const Vector2 slider = *DebugConsole::Locate("TimeScale");
    game.DragFrom(slider, {600, 0}, 5);
    // The drag goes beyond the slider's end, and the value stops at 10.
    EXPECT_EQ(Time::Scale(), 10);
    game.Settle();
    game.DragFrom(slider, {-400, 0}, 5);
    // A drag may end just beside the lowest value; the button must bring it to exactly 0.
    Tap("TimeScale -");
    EXPECT_EQ(Time::Scale(), 0);
    // The console has to answer while time stands still, or the game could not be started again.
    // One step is 0.1.
    Tap("TimeScale +");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
}

TEST_F(DebugConsoleTest, EachGrantReachesTheSave)
{
    // Waits for the save to be written and restarts, so the checks that follow see what was
    // stored.
    const auto grant = [this](std::string_view name) {
        Tap(name);
        Jobs::Finish(Jobs::Lane::Files);
        RestartToHome();
    };
    const int stones = State().GetOwnedItemQuantity(ItemType::Stone, 1);
    // Counted beforehand to show that granting items adds no cards.
    const size_t cards = State().OwnedSpellList().size();
    grant("アイテム付与");
    EXPECT_EQ(State().GetOwnedItemQuantity(ItemType::Stone, 1), stones + 10'000);
    EXPECT_EQ(State().GetOwnedItemQuantity(ItemType::Revive, 301), 1'000);
    EXPECT_EQ(State().GetOwnedItemQuantity(ItemType::Sorcery, 401), 1'000'000);
    EXPECT_EQ(State().OwnedSpellList().size(), cards);

    // Quest 1 gets its first mission cleared before the grant, which must keep that and must not
    // clear missions of the quests it adds.
    State().AddQuestProgressData(1, 1, true, false);
    grant("クエスト解放");
    EXPECT_EQ(std::ssize(State().QuestProgressList()), std::ranges::distance(Masters().QuestMaster()));
    EXPECT_TRUE(State().FindQuestProgress(1)->isMission1Cleared);
    EXPECT_FALSE(State().FindQuestProgress(2)->isMission1Cleared);

    EXPECT_FALSE(AchievementManager::Instance().HasAchievedNotObtainedAchievement());
    // Tapped without the helper, because the flag is checked once before the restart and the
    // stored list after it.
    Tap("実績クリア");
    EXPECT_TRUE(AchievementManager::Instance().HasAchievedNotObtainedAchievement());
    RestartToHome();
    EXPECT_EQ(std::ssize(State().AchievedInfoList()), std::ranges::distance(Masters().AchievementMaster()));

    grant("スペル全付与");
    EXPECT_EQ(std::ssize(State().OwnedSpellList()), std::ranges::distance(Masters().SpellcardMaster()));
}

TEST_F(DebugConsoleTest, GrantsFollowTheUnreleasedSwitch)
{
    // Reads the table's rows directly, so that unreleased cards are among them.
    const auto& cards = Masters().Tables().spellcardMaster.param;
    const auto hidden = std::ranges::find_if(cards, [](const auto& card) { return !card.isReleased; });
    ASSERT_NE(hidden, cards.end());
    Tap("スペル全付与");
    EXPECT_FALSE(State().FindOwnedSpell(hidden->id));
    Tap("未リリースマスターデータを有効にする");
    Tap("スペル全付与");
    EXPECT_TRUE(State().FindOwnedSpell(hidden->id));
    Tap("未リリースマスターデータを無効にする");
    // Switching off hides the card without deleting it: it is found again below with no new grant.
    EXPECT_FALSE(State().FindOwnedSpell(hidden->id));
    Tap("未リリースマスターデータを有効にする");
    EXPECT_TRUE(State().FindOwnedSpell(hidden->id));
}

TEST_F(DebugConsoleTest, CoolDownsAndDeviceSettingsChangeWithoutSaving)
{
    // Pairs each option with a pointer to the deadline that it clears, so one loop can set and
    // check all four.
    const std::pair<std::string_view, Ticks PlayerInfo::*> coolDowns[]{
        {"バックアップ即時有効", &PlayerInfo::nextBackupValidTime},
        {"動画ガチャ即時有効", &PlayerInfo::nextFreeGachaValidTime},
        {"スキチケ即時有効", &PlayerInfo::nextFreeSkipTicketValidTime},
        {"ホームリワード即時有効", &PlayerInfo::nextHomeRewardValidTime}};
    const Ticks later = Clock::Now() + ticksPerHour;
    for (const auto& [name, deadline] : coolDowns)
        State().PlayerInfo().*deadline = later;
    // Stores the later deadlines, which gives the restart at the end something to bring back.
    Shortcuts::Save();
    for (const auto& [name, deadline] : coolDowns) {
        // Checked just before its own tap, so an option that also cleared a deadline further down
        // the list would be caught.
        EXPECT_EQ(State().PlayerInfo().*deadline, later) << name;
        Tap(name);
        EXPECT_LE(State().PlayerInfo().*deadline, Clock::Now()) << name;
    }

    Tap("低FPS指定");
    EXPECT_EQ(Screen::Current().targetFrameRate, 30);
    Tap("高FPS指定");
    EXPECT_EQ(Screen::Current().targetFrameRate, 60);
    Screen::Current().size = Screen::Current().nativeSize = Screen::referenceSize * 2;
    // Lets the game take in the enlarged screen before the option is tapped.
    game.Step();
    Tap("高解像度指定");
    EXPECT_EQ(Screen::Current().size.x, 1125);
    Tap("低解像度指定");
    EXPECT_EQ(Screen::Current().size.x, 750);
    Tap("バナー非表示");
    EXPECT_FALSE(game.IsShown("AdBanner"));
    Tap("バナー表示");
    EXPECT_TRUE(game.IsShown("AdBanner"));

    RestartToHome();
    // The tap set this to now or earlier, in memory alone; the saved deadline is back.
    EXPECT_EQ(State().PlayerInfo().nextBackupValidTime, later);
}

TEST_F(DebugConsoleTest, EverySceneOpensFromTheListAndFromTheStart)
{
    for (const auto& scene : DevelopmentScenes::All()) {
        Tap("Scenes");
        // Stopped after the list is open, so the change of scene must not depend on game time.
        Time::SetScale(0);
        Tap(scene.name);
        EXPECT_EQ(Scenes::Active()->name, scene.name);
    }
    for (const auto& scene : DevelopmentScenes::All()) {
        // Errors are taken at the start of each round, so those of one scene are not charged to
        // the next.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        game.options.firstScene = scene.name;
        game.Restart();
        game.Settle();
        EXPECT_EQ(Scenes::Active()->name, scene.name);
        EXPECT_TRUE(DebugConsole::Locate(DebugConsole::cornerButton)) << scene.name << " lacks the boot scene's set-up";
    }
}

} // namespace
} // namespace Sorvanta
