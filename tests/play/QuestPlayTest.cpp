/*
 * Walks through the quest screens from home: the area list with its filters, the quest rows, the
 * sortie popup, and skipping a quest with tickets. Tests set up progress, cards or tickets through
 * the shortcuts or the game state, tap their way to a screen, and compare what it shows with what
 * the state holds. Where something has to outlast the session, RestartToHome() reads it back from
 * the save files.
 */
#include "play/PlayFixture.h"

#include "battle/rules/BattleModel.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/quest/QuestSkip.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class QuestPlayTest : public PlayFixture {
protected:
    QuestPlayTest() { Shortcuts::EnterHome(game); }

    // Has to be called at home, where the ToQuest button is.
    void OpenQuests()
    {
        game.Tap("ToQuest");
        game.Tap("AreaRow[0]");
    }

    /// Opens the sortie popup of the first quest.
    void OpenSortie()
    {
        OpenQuests();
        game.Tap("QuestRow[0]");
    }

    // Lists the area names in the order of their rows; the result is empty when the filters leave
    // no area.
    std::vector<std::string> Areas() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < game.FindAll("AreaRow").size(); ++i)
            names.push_back(game.TextOf(fmt::format("AreaRow[{}]", i)));
        return names;
    }

    static void GrantTickets(int count) { State().AddItem(SkipTicket(), count); }
    // Skipped runs count as tries too: one skip of ten runs raises this from 0 to 10.
    static int Tries() { return State().GetAccumulatedCount(AccumulateInfoType::QuestTry, 0); }
};

TEST_F(QuestPlayTest, ClearingAnAreasLastQuestUnlocksTheNextAndAsksOnceForAReview)
{
    // Nine cleared quests are one short of the whole area: there is no second area, no cleared
    // mark and no question about a review.
    Shortcuts::ClearQuestsUpTo(9);
    game.Tap("ToQuest");
    EXPECT_THAT(Areas(), ElementsAre("灯の森"));
    EXPECT_FALSE(game.IsShown("AreaRow/Cleared"));
    game.Tap("AreaRow");
    EXPECT_FALSE(game.IsShown("OkCancelPopup"));

    // Progress changes while the quest list is open, so going back has to show the area list with
    // the new state.
    Shortcuts::ClearQuestsUpTo(10);
    game.Tap("Footer/Back");
    EXPECT_THAT(Areas(), ElementsAre("灯の森", "葦の沼"));
    EXPECT_TRUE(game.IsShown("AreaRow[0]/Cleared"));
    game.Tap("AreaRow[1]");
    EXPECT_EQ(game.FindAll("QuestRow").size(), 1);
    EXPECT_THAT(game.TextOf("OkCancelPopup"), HasSubstr("レビュー"));

    // The question must stay away after a restart too, so that it was asked has to be in the save
    // files.
    RestartToHome();
    OpenQuests();
    EXPECT_FALSE(game.IsShown("OkCancelPopup"));
}

TEST_F(QuestPlayTest, FiltersStepRoundAndAreRemembered)
{
    game.Tap("ToQuest");
    // The filter starts on Easy, so the fourth tap shows that it wraps round.
    for (const char* difficulty : {"Normal", "Hard", "Lunatic", "Easy"}) {
        game.Tap("Difficulty");
        EXPECT_EQ(game.TextOf("Difficulty/Value"), difficulty);
        EXPECT_EQ(game.IsShown("NoData"), Areas().empty());
    }
    game.Tap("Type");
    // The screen is closed and opened again, and the type filter has to keep its value.
    game.Tap("Footer/Back");
    game.Tap("ToQuest");
    EXPECT_EQ(game.TextOf("Type/Value"), "Event");
    EXPECT_TRUE(game.IsShown("NoData"));
}

TEST_F(QuestPlayTest, AFilterChangedDuringABuildDoesNotMixTwoLists)
{
    Shortcuts::ClearQuestsUpTo(42);
    game.Tap("ToQuest");
    game.Tap("Type");

    // The two taps follow each other without settling, so the second filter change can arrive
    // while the rows of the first are still being built. Only the area that fits the final filters
    // may be listed.
    ASSERT_TRUE(game.TryTap("Type"));
    ASSERT_TRUE(game.TryTap("Difficulty"));
    game.Settle();

    EXPECT_THAT(Areas(), ElementsAre("灯の森"));
}

TEST_F(QuestPlayTest, TheAreaListReopensWhereItWasLeft)
{
    // Looks the view up at every call, because the screen is closed and opened again between the
    // readings.
    const auto offset = [this] { return game.Find("QuestArea/Middle")->GetComponent<ScrollView>()->Offset(); };
    Shortcuts::ClearQuestsUpTo(42);
    game.Tap("ToQuest");
    game.Drag("QuestArea/Middle", {0, 80}, 60);
    // Lets the list come to rest, so that the offset is not read in mid-scroll.
    game.StepSeconds(3);
    const float leftAt = offset();
    // Without real scrolling the comparison at the end would pass with both offsets at the top.
    ASSERT_GT(leftAt, 40);

    game.Tap("Footer/Back");
    game.Tap("ToQuest");

    EXPECT_NEAR(offset(), leftAt, 1);
}

TEST_F(QuestPlayTest, ARowShowsProgressAndALongPressOpensOnlyItsDetails)
{
    State().AddQuestProgressData(1, 1, true, true);
    State().AddQuestProgressData(2, 1, true, false);
    OpenQuests();
    EXPECT_TRUE(game.IsShown("QuestRow[0]/Completed"));
    EXPECT_TRUE(game.IsShown("QuestRow[1]/Cleared"));
    // The sum of 2 shows that each of the two rows bears one mark only and that no other row has
    // any.
    EXPECT_EQ(game.FindAll("QuestRow/Completed").size() + game.FindAll("QuestRow/Cleared").size(), 2);

    game.Hold("QuestRow[1]");

    EXPECT_EQ(game.TextOf("QuestDetailPopup/Title"), game.TextOf("QuestRow[1]/QuestName"));
    EXPECT_EQ(game.FindAll("QuestDetailPopup/Drops/Rare").size(), 1);
    EXPECT_FALSE(game.IsShown("QuestSortiePopup"));
}

TEST_F(QuestPlayTest, SortieHandsTheQuestAndItsProgressToTheBattle)
{
    Shortcuts::ClearQuestsUpTo(2);
    OpenQuests();
    game.Tap("QuestRow[1]");
    game.Tap("Sortie");
    game.WaitFor("Battle");

    EXPECT_EQ(BattleModel::Instance().QuestData()->Id(), 2);
    EXPECT_TRUE(BattleModel::Instance().QuestData()->IsCleared());
    EXPECT_FALSE(game.IsShown("QuestSortiePopup"));
}

TEST_F(QuestPlayTest, ABenchedCharacterWithAShortDeckBlocksSortieAndSkip)
{
    constexpr int boldo = 2;
    Shortcuts::ClearQuestsUpTo(1);
    GrantTickets(1);
    State().AddBattleChara(boldo, 0);
    // Takes the character's first card out of its deck, which leaves it one short of the 20 that
    // the message asks for.
    State().UpdateOwnedSpellData(std::ranges::find(State().OwnedSpellList(), boldo, &OwnedSpellData::charaId)->id, 0);
    OpenSortie();

    for (const char* button : {"Sortie", "QuestSortiePopup/Skip"}) {
        game.Tap(button);
        EXPECT_THAT(game.TextOf("OkPopup"), HasSubstr("ボルドのスペル編成数が20ではありません。"));
        game.Tap("OkPopup/Close");
    }
    EXPECT_EQ(OwnedSkipTickets(), 1);
}

TEST_F(QuestPlayTest, AFullInventoryIsWarnedOfBeforeTheBattle)
{
    // Without the third character's deck there are not enough cards to fill it.
    State().AddBattleChara(Define::JOIN_BATTLECHARA1_CHARAID, Define::JOIN_BATTLECHARA1_DECKNO);
    Shortcuts::CollectCards(Define::MAX_SPELL_QUANTITY);
    OpenSortie();
    game.Tap("Sortie");
    // Closing the warning calls the sortie off but leaves its popup open, so Sortie can be tapped
    // again.
    game.Tap("SpellCountWarningPopup/Close");
    EXPECT_FALSE(game.IsShown("Battle"));

    game.Tap("Sortie");
    game.Tap("SpellCountWarningPopup/Proceed");
    EXPECT_TRUE(game.IsShown("Battle"));
}

TEST_F(QuestPlayTest, AFreeTicketPaysForTenRuns)
{
    Shortcuts::ClearQuestsUpTo(1);
    OpenSortie();
    EXPECT_FALSE(game.Reach("QuestSortiePopup/Skip"));

    game.Tap("FreeTicket");
    game.WaitFor("OkPopup/'スキップチケットを入手しました'");
    game.Tap("OkPopup/Close");
    EXPECT_FALSE(game.Reach("FreeTicket"));
    // The last digit is left open, since a few of the five minutes' seconds may have passed:
    // 00:04:50 to 00:04:59 all match.
    EXPECT_THAT(game.TextOf("RestTime"), HasSubstr("あと00:04:5"));
    game.PassTime(5 * ticksPerMinute);
    EXPECT_TRUE(game.Reach("FreeTicket"));

    game.Tap("QuestSortiePopup/Skip");
    const ItemData drop = QuestData(1).dropItem.value();
    // One ticket pays for ten runs, so the drop is multiplied by 10.
    EXPECT_EQ(game.TextOf("Results/RewardItemIcon[0]/Quantity"), std::to_string(10 * drop.quantity));

    RestartToHome();
    EXPECT_EQ(State().GetOwnedItemQuantity(drop.type, drop.id), 10 * drop.quantity);
    EXPECT_EQ(OwnedSkipTickets(), 0);
    EXPECT_EQ(Tries(), 10);
    // Skipping hands out drops but must not fulfil the quest's missions.
    EXPECT_FALSE(State().FindQuestProgress(1)->isMission1Cleared);
}

TEST_F(QuestPlayTest, AVideoThatOutlastsItsPopupStillGrants)
{
    OpenSortie();
    game.Tap("FreeTicket");
    // Removes the popup while the video is still running; the ticket has to arrive without it.
    PopupManager::Instance().ClearAll();

    game.WaitFor("OkPopup");
    EXPECT_EQ(OwnedSkipTickets(), 1);
}

TEST_F(QuestPlayTest, SkippingNeedsAClearAndATicket)
{
    // First a cleared quest without a ticket, then tickets without a clear. Each must be refused,
    // with no try counted and no ticket spent.
    EXPECT_FALSE(SkipQuest(QuestData(1, QuestProgressData{.id = 1})));
    GrantTickets(Define::SKIPTICKET_MAX_QUANTITY);
    EXPECT_FALSE(SkipQuest(QuestData(1)));
    EXPECT_EQ(Tries(), 0);
    EXPECT_EQ(OwnedSkipTickets(), Define::SKIPTICKET_MAX_QUANTITY);

    OpenSortie();
    EXPECT_FALSE(game.Reach("QuestSortiePopup/Skip"));
    // At the ticket limit no free one is offered.
    EXPECT_FALSE(game.IsShown("FreeTicket"));
}

} // namespace
} // namespace Sorvanta
