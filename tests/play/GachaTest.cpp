/*
 * Plays the card draw screen through its buttons and checks what the player pays and receives. The
 * tests start at home; OpenWith grants stones and enters the screen, a draw button is tapped, and
 * CountPrizes waits for the result and dismisses it. Stones and Cards read the game state rather
 * than the screen, so one can be held against the other. A restart between a draw and a check
 * shows that the outcome was stored.
 */
#include "play/PlayFixture.h"

#include "content/records/GachaData.h"

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr std::string_view drawOne = "GachaButton[0]";
constexpr std::string_view drawTen = "GachaButton[1]";
constexpr std::string_view drawFree = "GachaButton[2]";

class Gacha : public PlayFixture {
protected:
    Gacha() { Shortcuts::EnterHome(game); }

    static int Stones() { return State().GetOwnedItemQuantity(ItemType::Stone, 1); }
    static size_t Cards() { return State().OwnedSpellList().size(); }

    void OpenWith(int stones)
    {
        Shortcuts::Grant(ItemType::Stone, 1, stones);
        game.Tap("ToGacha");
    }

    /// Waits for the result and closes it.
    size_t CountPrizes()
    {
        game.WaitFor("Prize");
        // WaitFor is content with the first prize, so the screen has to come to rest before the
        // count is taken.
        game.Settle();
        const size_t count = game.FindAll("Prize").size();
        game.Tap("GachaResultPopup/Close");
        return count;
    }
};

TEST_F(Gacha, ADrawIsChargedGrantedAndSavedBeforeItIsShown)
{
    const size_t cardsBefore = Cards();
    OpenWith(460);
    EXPECT_EQ(game.TextOf("GachaButton[1]/Price"), "460/450");
    game.Tap(drawTen);
    game.WaitFor("Prize[9]");
    const size_t keptCards = game.FindAll("Prize/SpellIcon").size();
    EXPECT_GT(keptCards, 0u);
    EXPECT_EQ(game.TextOf("GachaButton[0]/Price"), "10/50");
    const auto items = State().OwnedItemList();

    // The result popup is still open here, so a draw that was stored only on closing it would be
    // lost.
    RestartToHome();
    EXPECT_EQ(Stones(), 10);
    EXPECT_EQ(Cards(), cardsBefore + keptCards);
    EXPECT_EQ(State().OwnedItemList(), items);
    game.Tap("ToGacha");
    EXPECT_FALSE(game.Reach(drawOne) || game.Reach(drawTen));
}

TEST_F(Gacha, HammeringBothButtonsDrawsOnlyWhatIsPaidFor)
{
    OpenWith(460);
    // Reach is dereferenced at once, so both buttons must be tappable here. The taps start with
    // the ten-draw: 460 - 450 leaves 10, too few for a single draw at 50.
    const std::array points{*game.Reach(drawTen), *game.Reach(drawOne)};
    for (int tap = 0; tap < 16; ++tap)
        game.TapAt(points[tap % 2]);
    EXPECT_EQ(CountPrizes(), 10u);
    EXPECT_FALSE(game.IsShown("GachaResultPopup"));
    EXPECT_EQ(Stones(), 10);
}

TEST_F(Gacha, TheFreeDrawNeedsTheWholeVideoAndThenCoolsDownForSixHours)
{
    OpenWith(5);
    game.Tap(drawFree);
    // Closing the video early earns no draw and starts no wait, so the same button works again
    // below.
    game.Tap("AdClose");
    EXPECT_FALSE(game.IsShown("GachaResultPopup") || game.IsShown("RestTime"));

    game.Tap(drawFree);
    game.WaitFor("GachaResultPopup");
    game.Step(10);
    EXPECT_EQ(game.TextOf("RestTime"), "あと05:59:59");
    EXPECT_EQ(CountPrizes(), 1u);
    EXPECT_EQ(Stones(), 5);

    RestartToHome();
    game.Tap("ToGacha");
    // Jumps to two seconds before the stored time. A few steps later the rest is shown as 1, so
    // fractions of a second are cut off, not rounded up.
    game.PassTime(State().PlayerInfo().nextFreeGachaValidTime - Clock::Now() - 2 * ticksPerSecond);
    game.Step(10);
    EXPECT_EQ(game.TextOf("RestTime"), "あと00:00:01");
    EXPECT_FALSE(game.Reach(drawFree));
    game.StepSeconds(2);
    EXPECT_TRUE(game.Reach(drawFree));
    EXPECT_FALSE(game.IsShown("RestTime"));
}

TEST_F(Gacha, ADrawThatMightOverfillTheCardsAsksFirst)
{
    Shortcuts::CollectCards(190);
    OpenWith(900);
    game.Tap(drawTen);
    EXPECT_EQ(CountPrizes(), 10u);

    // Ten more cards on 190 make at most 200 and need no question; on 191 they could make 201.
    // Closing the question costs nothing, so 450 stones remain for the second try.
    Shortcuts::CollectCards(191);
    game.Tap(drawTen);
    game.Tap("SpellCountWarningPopup/Close");
    EXPECT_EQ(Stones(), 450);
    game.Tap(drawTen);
    game.Tap("SpellCountWarningPopup/Proceed");
    EXPECT_EQ(CountPrizes(), 10u);
    EXPECT_EQ(Stones(), 0);

    game.Tap("Gacha/SellSpell");
    game.Tap("SellSpellPopup/Close");
    game.Tap("Gacha/SpellSettings");
    EXPECT_TRUE(game.IsShown("SpellSettingsPopup"));
}

TEST_F(Gacha, GroupsFollowTheRosterAndOnlyAnotherOneReplacesTheDetail)
{
    game.Tap("ToGacha");
    EXPECT_THAT(game.FindAll("GachaGroup"), SizeIs(2));
    // The Ref turns false once its object is destroyed, which tells a kept detail from a rebuilt
    // one.
    const Ref<GameObject> first = game.Find("GachaDetail");
    game.Tap("GachaGroup[0]");
    EXPECT_TRUE(first);

    game.Tap("GachaGroup[1]");
    EXPECT_FALSE(first);
    EXPECT_EQ(game.TextOf("GachaName"), game.TextOf("GachaGroup[1]"));
    EXPECT_THAT(game.FindAll("GachaGroup/Selected"), ElementsAre(game.Find("GachaGroup[1]/Selected")));

    game.Tap("Footer/Back");
    State().AddBattleChara(2, 3);
    game.Tap("ToGacha");
    EXPECT_THAT(game.FindAll("GachaGroup"), SizeIs(3));
}

TEST_F(Gacha, TheShowcaseCyclesThroughTheBestCardsOnly)
{
    std::set<std::string> best;
    for (const GachaRewardData& reward : GachaGroupData(1).HighestRarityRewards())
        best.insert(reward.RewardItemData().Master()->name);
    game.Tap("ToGacha");
    std::set<std::string> shown;
    // The set drops repeats, so the wait ends at three different names. There may be more than
    // three best cards, hence the subset check below.
    game.WaitUntil([&] { return shown.insert(game.TextOf("SpellName")), shown.size() == 3; }, "three cards", 20'000);
    EXPECT_THAT(shown, testing::IsSubsetOf(best));
}

} // namespace
} // namespace Sorvanta
