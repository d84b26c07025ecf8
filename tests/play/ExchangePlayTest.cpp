/*
 * Plays the exchange shop, where shards are traded for tickets and cards. OpenOn gives out shards
 * and puts one known offer on the first tab, so that the tests do not depend on the draw. Hammer
 * then confirms a trade with a tap in each frame, and the stocks show that it was paid for once.
 * Other tests move the clock to follow the offers and their counts through a renewal. The last one
 * calls the exchange itself, without the popup that bounds the count on screen.
 */
#include "play/PlayFixture.h"

#include "outgame/exchange/ExchangeScene.h"
#include "outgame/exchange/ExchangeShop.h"

namespace Sorvanta {
namespace {

using testing::HasSubstr;

constexpr int cardGroup = 1;
constexpr int itemGroup = 2;
constexpr int barterGroup = 3;
/// One skip ticket for ten shards, three times.
constexpr int ticketOffer = 2005;
/// A card of rarity 3 for twenty shards, once.
constexpr int cardOffer = 1001;

class ExchangePlayTest : public PlayFixture {
protected:
    ExchangePlayTest() { Shortcuts::EnterHome(game); }

    static ItemData Shard() { return {Define::SPELL_CONVERT_ITEM_TYPE, Define::SPELL_CONVERT_ITEM_ID}; }
    static int Stock(const ItemData& item) { return item.OwnedItemData().quantity; }
    // Returns a copy, so a list kept by a test stays as it was when the shop draws new offers.
    static auto SavedOffers() { return State().PlayerInfo().exchangeableInfoList; }
    /// The shards and the tickets.
    static std::pair<int, int> Stocks() { return {Stock(Shard()), Stock(ExchangeData(ticketOffer).DestItemData())}; }

    /// Enters the shop with that many shards, and with one offer alone on its first tab.
    void OpenOn(int offerId, int shards)
    {
        State().AddItem(Shard(), shards);
        // The draw has to come first: it fills the groups, and would replace the single offer set
        // below.
        ExchangeShop::CheckOffers(true);
        State().PlayerInfo().SetExchangeableItemId(cardGroup, std::array{offerId});
        game.Tap("ToExchange");
    }

    /// Taps it in every frame of a second, and closes the one notice that should follow.
    void Hammer(std::string_view path)
    {
        // The first tap must succeed; the later ones may fail, as the popup closes meanwhile.
        ASSERT_TRUE(game.TryTap(path));
        for (int frame = 0; frame < 60; ++frame) {
            (void)game.TryTap(path);
            game.Step();
        }
        EXPECT_THAT(game.TextOf("OkPopup"), HasSubstr("交換しました"));
        game.Tap("OkPopup/Close");
        // A second trade would have left a second notice behind the first.
        EXPECT_FALSE(game.IsShown("OkPopup"));
    }
};

TEST_F(ExchangePlayTest, AnItemOfferIsBoundedByStockThenByItsLimit)
{
    OpenOn(ticketOffer, 25);
    game.Tap("Offer/Trade");
    // 25 shards at 10 each pay for 2, fewer than the 3 that the offer allows, so the stock sets
    // the bound.
    EXPECT_EQ(game.TextOf("ExchangePopup/Count"), "1/2");
    EXPECT_FALSE(game.TryTap("Minus"));
    game.Tap("Plus");
    EXPECT_FALSE(game.TryTap("Plus"));
    EXPECT_EQ(game.TextOf("ExchangePopup/Price/UseQuantity"), "25/20");
    Hammer("ExchangePopup/Trade");
    EXPECT_EQ(Stocks(), std::pair(5, 2));
    EXPECT_EQ(game.TextOf("Offer/Rest"), "あと1回");
    // One trade is left, but 5 shards do not pay for it.
    EXPECT_FALSE(game.TryTap("Offer/Trade"));

    RestartToHome();
    EXPECT_EQ(Stocks(), std::pair(5, 2));
    State().AddItem(Shard(), 95);
    game.Tap("ToExchange");
    game.Tap("Offer/Trade");
    // 5 + 95 = 100 shards would pay for 10, so now the single remaining trade is the bound.
    EXPECT_EQ(game.TextOf("ExchangePopup/Count"), "1/1");
    Hammer("ExchangePopup/Trade");
    // With the shards there but no trades left, the button still answers and gives a notice;
    // nothing is taken.
    game.Tap("Offer/Trade");
    EXPECT_THAT(game.TextOf("OkPopup"), HasSubstr("交換回数が残っていません"));
    EXPECT_EQ(Stocks(), std::pair(90, 3));
}

TEST_F(ExchangePlayTest, ACardIsMarkedAsOwnedOnlyWhenItWasKept)
{
    constexpr int price = 20;
    constexpr int refund = 4;
    const int cardId = ExchangeData(cardOffer).DestItemData().id;
    const auto trade = [this](bool expectsWarning) {
        game.Tap("Offer/Trade");
        EXPECT_EQ(game.TextOf("OkCancelPopup").find("所持済み") != std::string::npos, expectsWarning);
        Hammer("OkCancelPopup/Ok");
        EXPECT_EQ(game.TextOf("Offer/Rest"), "あと0回");
        // The offer may be taken once, so its count is cleared to let the next trade use it again.
        State().ClearExchangedCountData();
    };

    // Cards of rarity 3 are now turned into shards on arrival, so this one is paid for but not
    // kept.
    State().SettingInfo().spellAutoDisposeRarity = 3;
    OpenOn(cardOffer, 100);
    trade(false);
    EXPECT_FALSE(game.IsShown("Offer/Owned"));
    // 100 - 20 + 4 = 84.
    EXPECT_EQ(Stock(Shard()), 100 - price + refund);

    State().SettingInfo().spellAutoDisposeRarity = 0;
    trade(false);
    EXPECT_TRUE(game.IsShown("Offer/Owned"));
    // The card kept by the trade before makes this one a duplicate: a warning comes first, and the
    // card is turned into shards.
    trade(true);
    EXPECT_TRUE(game.IsShown("Offer/Owned"));

    RestartToHome();
    EXPECT_TRUE(State().FindOwnedSpell(cardId));
    // Three trades, of which the first and the last gave a refund: 100 - 60 + 8 = 48.
    EXPECT_EQ(Stock(Shard()), 100 - 3 * price + 2 * refund);
}

TEST_F(ExchangePlayTest, TheNextRestockKeepsItsFixedJapaneseInTheEnglishBuild)
{
    game.options.language = "en";
    // The language is an option of the game's start, so it needs this restart.
    RestartToHome();
    game.Tap("ToExchange");
    EXPECT_EQ(game.TextOf("NextTime"), "次の更新は 12:15");
}

TEST_F(ExchangePlayTest, OffersAndCountsLastAQuarterOfAnHour)
{
    game.Tap("ToExchange");
    EXPECT_EQ(game.FindAll("Group").size(), 3);
    EXPECT_EQ(game.FindAll("Offer").size(), Define::EXCHANGE_LIST_ITEMCOUNT);
    EXPECT_EQ(game.TextOf("NextTime"), "次の更新は 12:15");
    const auto offers = SavedOffers();

    // One minute short of the quarter of an hour, so the restart must bring back the same offers.
    game.PassTime(14 * ticksPerMinute);
    RestartToHome();
    // Uses up the limit of 3, so that the renewal can be seen to clear the count.
    State().AddExchangedCountData(ticketOffer, 3);
    game.Tap("ToExchange");
    EXPECT_EQ(SavedOffers(), offers);
    EXPECT_EQ(ExchangeData(ticketOffer).RestCount(), 0);
    EXPECT_FALSE(game.TryTap("Renew"));

    game.Tap("Group[2]");
    // 14 + 2 = 16 minutes have passed, and the renewal is due.
    game.PassTime(2 * ticksPerMinute);
    game.Tap("Renew");
    EXPECT_NE(SavedOffers(), offers);
    EXPECT_EQ(ExchangeData(ticketOffer).RestCount(), 3);
    // The next quarter of an hour runs from the renewal at 12:16 and not from 12:15, when it fell
    // due.
    EXPECT_EQ(game.TextOf("NextTime"), "次の更新は 12:31");
    EXPECT_TRUE(game.IsShown("Group[2]/Selected"));
    EXPECT_FALSE(game.TryTap("Renew"));

    // A character who joins brings a group, whose first draw clears every count but leaves the other offers.
    const auto renewed = SavedOffers();
    State().AddExchangedCountData(ticketOffer, 3);
    State().AddBattleChara(2, 3);
    game.Tap("Footer/Back");
    game.Tap("ToExchange");
    EXPECT_EQ(game.FindAll("Group").size(), 4);
    EXPECT_THAT(SavedOffers(), testing::IsSupersetOf(renewed));
    EXPECT_EQ(ExchangeData(ticketOffer).RestCount(), 3);
}

TEST_F(ExchangePlayTest, ATabChosenDuringABuildDoesNotMixTwoGroups)
{
    game.Tap("ToExchange");
    ASSERT_TRUE(game.TryTap("Group[1]"));
    // Shows that the tab is still being filled; otherwise the next tap would not interrupt
    // anything.
    ASSERT_LT(game.FindAll("Offer").size(), ExchangeShop::Offers(itemGroup).size());
    ASSERT_TRUE(game.TryTap("Group[2]"));
    game.Settle();

    // Offers of the interrupted group that were left, or added late, would make the count too
    // high.
    EXPECT_EQ(game.FindAll("Offer").size(), ExchangeShop::Offers(barterGroup).size());
    EXPECT_EQ(game.FindAll("Group/Selected").size(), 1);
}

TEST_F(ExchangePlayTest, AnExchangeChecksItsCountWhenItRuns)
{
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        int price, limit, count;
        std::pair<int, int> stocks;
    } cases[]{
        {10, 9, 0, {25, 0}}, {10, 9, -1, {25, 0}},        {10, 9, 3, {25, 0}},
        {10, 1, 2, {25, 0}}, {1 << 30, most, 4, {25, 0}}, {0, 2, 2, {25, 2}},
    };
    State().AddItem(Shard(), 25);
    // A copy, so the changes below do not touch the master table.
    Excel::ExchangeMaster::Param row = *ExchangeData(ticketOffer).Master();
    for (const auto& [price, limit, count, stocks] : cases) {
        row.srcItemQuantity = price;
        row.limitCount = limit;
        ExchangeScene::ExchangeItem(ExchangeData(row), count);
        game.Settle();
        // Stocks carry over from case to case, so the one that succeeds has to be the last.
        EXPECT_EQ(Stocks(), stocks) << price << " x " << count;
        EXPECT_EQ(game.IsShown("OkPopup"), stocks.second > 0);
    }
}

} // namespace
} // namespace Sorvanta
