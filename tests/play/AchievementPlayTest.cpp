/*
 * Plays the achievement list through the interface: one test claims a reward under repeated taps
 * and checks it again after a restart, the other rebuilds the list twice in quick succession. The
 * fixture's constructor goes to the home screen, so a test can open the list at once. Both tests
 * compare the row headings on screen before and after an event, so a lost, doubled or reordered
 * row shows as a difference.
 */
#include "play/PlayFixture.h"

#include "core/state/AchievementManager.h"
#include "outgame/menu/AchievementPopup.h"

namespace Sorvanta {
namespace {

class AchievementPlayTest : public PlayFixture {
protected:
    AchievementPlayTest() { Shortcuts::EnterHome(game); }

    static int Stones() { return State().GetOwnedItemQuantity(ItemType::Stone, Define::HEADER_DISPLAY_ITEM_ID); }
    static AchievementManager& Achievements() { return AchievementManager::Instance(); }

    std::vector<std::string> Rows() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < game.FindAll("Achievement").size(); ++i)
            names.push_back(game.TextOf(fmt::format("Achievement[{}]/Heading", i)));
        return names;
    }
};

TEST_F(AchievementPlayTest, AMetAchievementPaysOnceHoweverOftenItIsTapped)
{
    const AchievementData firstClear = Achievements().ValidAchievements().front();
    // Read before the quest clear is reported, so this is the starting stock plus exactly one
    // reward; a second payout would overshoot it.
    const int paid = Stones() + firstClear.RewardItem().quantity;
    Achievements().CheckQuestClear(1);
    game.Tap("Achievements");
    game.Tap("AchievementPopup/Close");
    EXPECT_TRUE(game.IsShown("Achievements/Badge"));

    game.Tap("Achievements");
    EXPECT_FALSE(game.IsShown("Achievement[0]/Pending")) << "a met one shows its claim instead";
    EXPECT_TRUE(game.IsShown("Achievement[1]/Pending"));
    game.Tap("Achievement[1]/Heading");
    EXPECT_FALSE(game.IsShown("AchievementRewardPopup")) << "that one has not been met";
    ASSERT_TRUE(game.TryTap("Achievement[0]/Claim"));
    // Keeps tapping for 150 frames while the claim is handled. The result of TryTap is dropped,
    // because the button may be gone by then.
    for (int frame = 0; frame < 150; ++frame) {
        (void)game.TryTap("Achievement[0]/Claim");
        game.Step();
    }
    EXPECT_EQ(Stones(), paid);
    EXPECT_EQ(game.FindAll("AchievementRewardPopup").size(), 1);
    EXPECT_TRUE(game.IsShown("Achievement[0]/Obtained"));

    game.Tap("AchievementRewardPopup/Close");
    // Kept for the comparison after the restart, where the claimed row must not come back.
    const std::vector<std::string> rows = Rows();
    EXPECT_THAT(rows, testing::Not(testing::Contains(firstClear.name)));
    game.Tap("AchievementPopup/Close");
    EXPECT_FALSE(game.IsShown("Achievements/Badge"));

    RestartToHome();
    EXPECT_EQ(Stones(), paid);
    game.Tap("Achievements");
    EXPECT_EQ(Rows(), rows);
}

TEST_F(AchievementPlayTest, ARebuildReplacesOneThatIsRunningAndOnlyLevelsShowProgress)
{
    Shortcuts::SetLevels(3);
    game.Tap("Achievements");
    const std::vector<std::string> rows = Rows();

    AchievementPopup& popup = *game.Find("AchievementPopup")->GetComponent<AchievementPopup>();
    popup.UpdateList();
    game.Step();
    popup.UpdateList();
    game.Settle();

    EXPECT_EQ(Rows(), rows);
    // One progress text for each owned character leaves none for any other kind of achievement.
    EXPECT_EQ(game.FindAll("Achievement/Progress").size(), State().OwnedBattleCharaList().size());
    EXPECT_EQ(game.TextOf("Achievement/Progress"), "3/5");
}

} // namespace
} // namespace Sorvanta
