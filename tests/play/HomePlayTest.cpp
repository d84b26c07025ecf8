/*
 * Plays the home screen: its buttons, the login bonus, the gift with its video, and the party,
 * field and speech it shows. EnterHomeWith swaps the game's tables for changed ones and restarts,
 * which makes rewards and lines predictable. The gift is an object in the scene, not a widget, so
 * the tests tap it by the screen point that EnterHomeWithSureBonus stores. Time is moved by hand
 * with PassTime, and LeaveAndReturn enters home again so that it looks at the new date.
 */
#include "play/PlayFixture.h"

#include "content/master/MasterDataManager.h"
#include "content/master/TableLoader.h"
#include "core/state/AchievementManager.h"
#include "platform/graphics/Camera.h"

namespace Sorvanta {
namespace {

using testing::HasSubstr;

class HomePlayTest : public PlayFixture {
protected:
    /// Starts again, to home, with a change to the game's tables.
    void EnterHomeWith(std::function<void(MasterTables&)> change)
    {
        // The hook stays in the options, so later restarts in the same test get the changed tables
        // too. It loads fresh tables on each run, so a change is never applied twice to the same
        // data, and it holds its own copy of the change, which outlives this call.
        game.options.prepare = [change] {
            MasterTables tables = LoadMasterTables();
            change(tables);
            MasterDataManager::Install(std::move(tables));
        };
        RestartToHome();
    }

    /// Home with a bonus that is always seven of the header's item.
    void EnterHomeWithSureBonus()
    {
        EnterHomeWith([](MasterTables& tables) {
            tables.homeRewardMaster.param = {
                {.itemType = ItemType::Stone, .itemId = 2, .itemQuantity = 1, .weight = 0},
                {.itemType = ItemType::Stone, .itemId = 1, .itemQuantity = 7, .weight = 3}};
        });
        gift = Camera::Main()->WorldToScreenPoint(game.WaitFor("RewardObject").Position());
    }

    void Touch(Vector2 point)
    {
        // Taps the bare point without asking what lies there, so it also serves when the gift is
        // gone or covered.
        game.TapAt(point);
        game.Settle();
    }

    void LeaveAndReturn()
    {
        game.Tap("ToQuest");
        game.Tap("Footer/Back");
    }

    // Set by EnterHomeWithSureBonus and of no use before it. It stays the same after the gift has
    // disappeared.
    Vector2 gift{0};
};

TEST_F(HomePlayTest, EveryButtonLeadsToItsPlace)
{
    const std::pair<const char*, const char*> screens[] = {{"ToEnhance", "キャラ強化"},
                                                           {"ToDeck", "キャラ編成"},
                                                           {"ToGacha", "ガチャ"},
                                                           {"ToExchange", "交換所"},
                                                           {"ToQuest", "クエストエリア"}};
    Shortcuts::EnterHome(game);
    for (const auto& [button, name] : screens) {
        game.Tap(button);
        EXPECT_EQ(game.TextOf("Header/SceneName"), name);
        game.Tap("Footer/ToHome");
    }

    game.Tap("HomeUI/Menu");
    game.Tap("MenuPopup/Close");
    game.Tap("HomeUI/Achievements");
    game.Tap("AchievementPopup/Close");

    game.Tap("ToQuest");
    game.Tap("Footer/Enhance");
    // The footer leaves out the button for the screen that is already open.
    EXPECT_FALSE(game.IsShown("Footer/Enhance"));
    game.Tap("Footer/Deck");
    EXPECT_EQ(game.TextOf("Header/SceneName"), "キャラ編成");
    EXPECT_FALSE(game.IsShown("Footer/Deck"));
}

TEST_F(HomePlayTest, LoginBonusComesOnceForEachNewDayAndWrapsRound)
{
    EnterHomeWith([](MasterTables& tables) {
        // The row that starts with 9 pays 5 and comes first, so the order of the rows counts, not
        // that number.
        tables.loginBonusMaster.param = {{9, ItemType::Stone, 1, 5}, {1, ItemType::Stone, 1, 70}};
    });
    EXPECT_FALSE(game.IsShown("GetItemPopup"));

    // The game began at noon.
    game.PassTime(12 * ticksPerHour - ticksPerMinute);
    LeaveAndReturn();
    EXPECT_EQ(game.TextOf("Purse"), "0");

    game.PassTime(ticksPerMinute);
    // Day one pays 5, day two 70 for a total of 75, and day three starts over with 5 for 80. The
    // restart on the same day must not pay again, and it comes while the popup is open, so the
    // bonus is already stored by then.
    for (const char* purse : {"5", "75", "80"}) {
        LeaveAndReturn();
        EXPECT_THAT(game.TextOf("GetItemPopup"), HasSubstr("ログインボーナス"));
        RestartToHome();
        EXPECT_FALSE(game.IsShown("GetItemPopup"));
        EXPECT_EQ(game.TextOf("Purse"), purse);
        game.PassTime(ticksPerDay);
    }
}

TEST_F(HomePlayTest, TheGiftGrantsAfterAVideoAndReturnsInAnHour)
{
    EnterHomeWithSureBonus();
    Touch(gift);
    game.Tap("OkCancelPopup/Ok");
    EXPECT_EQ(game.TextOf("Purse"), "0");
    game.Tap("GetItemPopup/Close");
    EXPECT_EQ(game.TextOf("Purse"), "7") << "the header follows the stock at once";

    RestartToHome();
    EXPECT_EQ(game.TextOf("Purse"), "7");
    // The wait runs from the grant and survives the restart: nothing at 59 minutes, the gift at
    // 60. It turns up while home is open, with no need to enter it again.
    game.PassTime(59 * ticksPerMinute);
    EXPECT_FALSE(game.IsShown("RewardObject"));
    game.PassTime(ticksPerMinute);
    EXPECT_TRUE(game.IsShown("RewardObject"));
}

TEST_F(HomePlayTest, CancellingSpendsTheGift)
{
    EnterHomeWithSureBonus();
    Touch(gift);
    game.Tap("OkCancelPopup/Close");
    // Touches the same spot again to show that a refused gift cannot be asked for a second time.
    Touch(gift);

    EXPECT_FALSE(game.IsShown("OkCancelPopup"));
    EXPECT_FALSE(game.IsShown("RewardObject"));
    EXPECT_EQ(game.TextOf("Purse"), "0");
}

TEST_F(HomePlayTest, TheGiftAnswersOnlyATapOnItWhileHomeIsInFront)
{
    EnterHomeWithSureBonus();
    // Lands 400 pixels away from the gift and must not count as a tap on it.
    Touch(gift - Vector2(0, 400));

    ASSERT_TRUE(game.TryTap("ToQuest"));
    Touch(gift);
    Touch(gift);

    // A day later the login bonus opens over home, so the next touch on the gift's spot meets a
    // popup in front.
    game.PassTime(ticksPerDay);
    game.Tap("Footer/ToHome");
    game.WaitFor("GetItemPopup");
    Touch(gift);

    // Using up the gift sets the time of the next one, so zero shows that none of the touches got
    // through.
    EXPECT_EQ(State().PlayerInfo().nextHomeRewardValidTime, 0);
}

TEST_F(HomePlayTest, ShowsThePartyTheFieldAndTheBadgeThatProgressHasEarned)
{
    Shortcuts::EnterHome(game);
    EXPECT_TRUE(game.IsShown("HomeField01"));
    EXPECT_TRUE(game.IsShown("Place2/Neri"));
    EXPECT_EQ(game.Find("Place3/CharaHolder")->ChildCount(), 0);
    EXPECT_FALSE(game.IsShown("Achievements/Badge"));

    Shortcuts::ClearQuestsUpTo(30);
    AchievementManager::Instance().CheckQuestClear(10);
    Shortcuts::EnterHome(game);
    EXPECT_TRUE(game.IsShown("HomeField02"));
    EXPECT_TRUE(game.IsShown("Place3/Boldo"));
    EXPECT_TRUE(game.IsShown("Achievements/Badge"));
}

TEST_F(HomePlayTest, TheBalloonCyclesThroughTheLinesOfTheFirstCharacter)
{
    EnterHomeWith([](MasterTables& tables) {
        tables.homeMessageMaster.param = {{1, 1, "one"}, {2, 3, "other"}, {3, 1, "two"}};
    });
    std::set<std::string> lines;
    // Ten looks at 14 second intervals give both lines time to come up. The line for character 3
    // must not appear, and the set yields its entries in alphabetical order.
    for (int i = 0; i < 10; ++i) {
        game.StepSeconds(14);
        lines.insert(game.TextOf("Speech"));
    }
    EXPECT_THAT(lines, testing::ElementsAre("one", "two"));
}

TEST_F(HomePlayTest, LeavesOutWhatTheTablesLack)
{
    EnterHomeWith([](MasterTables& tables) {
        tables.loginBonusMaster.param.clear();
        tables.homeMessageMaster.param.clear();
        // Keeps one row but gives it no weight, so the table is not empty and there is still
        // nothing to draw.
        tables.homeRewardMaster.param.resize(1);
        tables.homeRewardMaster.param[0].weight = 0;
        tables.homeFieldMaster.param = {{1, 4, 1, EnvironmentType::Noon}, {2, 3, 2, EnvironmentType::Noon}};
    });
    game.PassTime(ticksPerDay);
    LeaveAndReturn();

    EXPECT_TRUE(game.IsShown("HomeField02"));
    EXPECT_FALSE(game.IsShown("GetItemPopup"));
    EXPECT_FALSE(game.IsShown("RewardObject"));
    EXPECT_EQ(game.TextOf("Speech"), "");
}

} // namespace
} // namespace Sorvanta
