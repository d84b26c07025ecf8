/*
 * Checks selling cards by hand, from the deck screen or from the full-inventory warning, and the
 * setting that sells low rarities on arrival. Spare cards are put into the state before the list
 * opens; the tests then select, sort and sell through the screen. Results are read from the owned
 * amount of the item that sales pay in, and from a sell list model built afresh, which shows the
 * saved order and what is left.
 */
#include "play/CardGridFixture.h"

#include "core/ui/popups/PopupManager.h"
#include "outgame/menu/SellSpellModel.h"
#include "outgame/menu/SpellSettingsPopup.h"

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int cardInADeck = 1001;
constexpr int rareCard = 1205;
constexpr int otherRareCard = 3205;
constexpr int commonCard = 4001;

class SellingPlayTest : public CardGridFixture {
protected:
    void OpenSellList()
    {
        game.Tap("ToDeck");
        game.Tap("SellSpell");
    }

    // True only while the button can actually be tapped, which needs at least one selected card.
    bool CanSell() const { return static_cast<bool>(game.Reach("SellSpellPopup/Sell")); }

    static int Proceeds()
    {
        return State().GetOwnedItemQuantity(Define::SPELL_CONVERT_ITEM_TYPE, Define::SPELL_CONVERT_ITEM_ID);
    }

    /// The cards in no deck, as a sell list that is opened now orders them.
    static std::vector<int> ListedSpares()
    {
        // A model of its own, independent of the list on screen, so it also works when no list is
        // open.
        SellSpellModel model;
        model.Initialize();
        std::vector<int> spellIds;
        for (const auto& card : model.SellSpellList()) {
            if (!card.IsEquiped())
                spellIds.push_back(card.SpellId());
        }
        return spellIds;
    }
};

TEST_F(SellingPlayTest, ASalePaysOnceByRarityAndIsSaved)
{
    for (const int spellId : {rareCard, otherRareCard, commonCard})
        State().AddSpell(spellId, 0);
    ASSERT_EQ(Proceeds(), 0);
    OpenSellList();
    // Three spares on top of the 40 cards already owned make 43.
    EXPECT_EQ(game.TextOf("Owned/Count"), "43/200");
    TapCard(rareCard);
    TapCard(commonCard);
    game.Tap("SellSpellPopup/Sell");
    // Backing out of the confirmation pays nothing and keeps the selection, since Sell is tapped
    // again without choosing the cards anew.
    game.Tap("SellSpellConfirmPopup/Close");
    EXPECT_EQ(Proceeds(), 0);

    game.Tap("SellSpellPopup/Sell");
    EXPECT_THAT(game.TextOf("SellSpellConfirmPopup/Message"), HasSubstr("2個のスペル"));
    // The 5 is made up of 4 for rareCard and 1 for commonCard.
    EXPECT_EQ(game.TextOf("Yield/Quantity"), "5");
    // Presses without settling in between, as an impatient player would. Results are ignored
    // because the popup may close at any press; the sale must still pay 5 once, and the count drop
    // by two to 41.
    for (int press = 0; press < 20; ++press)
        std::ignore = game.TryTap("SellSpellConfirmPopup/Sell");
    game.Settle();
    EXPECT_EQ(Proceeds(), 5);
    EXPECT_EQ(game.TextOf("Owned/Count"), "41/200");
    EXPECT_FALSE(CanSell());

    RestartToHome();
    EXPECT_EQ(Proceeds(), 5);
    EXPECT_THAT(ListedSpares(), ElementsAre(otherRareCard));
}

TEST_F(SellingPlayTest, OnlyATapOnAFreeCardSelectsAndSortingClearsIt)
{
    State().AddSpell(rareCard, 0);
    OpenSellList();
    TapCard(cardInADeck);
    EXPECT_FALSE(CanSell());

    Reveal(rareCard);
    // A long press opens the details and must not count as a tap that selects.
    game.Hold(Card(rareCard));
    game.Tap("SpellDetailPopup/Close");
    EXPECT_FALSE(CanSell());

    // Ends with the card selected, so that the sort below has a selection to clear.
    for (const bool isSelected : {true, false, true}) {
        TapCard(rareCard);
        EXPECT_EQ(CanSell(), isSelected);
        EXPECT_EQ(MarkedCards(), isSelected ? 1 : 0);
    }
    game.Tap("Sort");
    EXPECT_FALSE(CanSell());
}

TEST_F(SellingPlayTest, TheOrderStepsRoundAndIsRemembered)
{
    State().AddSpell(rareCard, 0);
    // Makes rareCard the oldest of the three, which puts it last in the order of acquisition.
    game.PassTime(ticksPerMinute);
    State().AddSpell(commonCard, 0);
    State().AddSpell(otherRareCard, 0);
    OpenSellList();

    // The three labels come up in this order, one per tap. By rarity the lowest comes first, and
    // the two rare cards follow by id; by acquisition the newest comes first.
    const std::vector<std::pair<std::string, std::vector<int>>> orders{
        {"レアリティ順", {commonCard, rareCard, otherRareCard}},
        {"入手順", {otherRareCard, commonCard, rareCard}},
        {"ID順", {rareCard, otherRareCard, commonCard}},
    };
    for (const auto& [label, spellIds] : orders) {
        game.Tap("Sort");
        EXPECT_EQ(game.TextOf("Sort"), label);
        // Read through a new model, which shows that the chosen order is kept outside the open
        // list.
        EXPECT_EQ(ListedSpares(), spellIds) << label;
    }
}

TEST_F(SellingPlayTest, TheWarningLeadsToASaleInPlaceOfTheBattleAndTheFullListScrollsOnTheSameRows)
{
    FillInventory();
    for (const char* step : {"ToQuest", "AreaRow[0]", "QuestRow[0]", "Sortie", "SpellCountWarningPopup/Sell"})
        game.Tap(step);
    EXPECT_FALSE(game.IsShown("SpellCountWarningPopup"));
    EXPECT_EQ(game.TextOf("Owned/Count"), "200/200");
    ExpectScrollingMakesNoRows();

    // One card less is enough: with 199 owned, the sortie popup that still lies beneath leads to
    // the battle without another warning.
    TapCard(commonCard);
    for (const char* step : {"SellSpellPopup/Sell", "SellSpellConfirmPopup/Sell", "SellSpellPopup/Close"})
        game.Tap(step);
    EXPECT_EQ(State().OwnedSpellList().size(), 199);
    EXPECT_FALSE(game.IsShown("Battle"));
    game.Tap("Sortie");
    EXPECT_TRUE(game.IsShown("Battle"));
}

TEST_F(SellingPlayTest, TheAutoSellSettingKeepsItsFixedJapaneseInTheEnglishBuild)
{
    // The language is read when the game starts, so the change needs the restart that follows.
    game.options.language = "en";
    RestartToHome();
    PopupManager::Instance().Open<SpellSettingsPopup>()->SetUp();
    game.Tap("SpellSettingsPopup/Switch");
    EXPECT_EQ(game.TextOf("Current"), "★1以下を自動売却");
}

TEST_F(SellingPlayTest, AutoSellStepsRoundSavesOnlyAChangeAndTakesEffect)
{
    // A card that nothing has saved shows whether closing the popup saves.
    State().AddSpell(otherRareCard, 0);
    PopupManager::Instance().Open<SpellSettingsPopup>()->SetUp();
    game.Tap("SpellSettingsPopup/Close");
    RestartToHome();
    // The card is gone after the restart, so closing the popup without a change has saved nothing.
    EXPECT_THAT(ListedSpares(), ElementsAre());

    PopupManager::Instance().Open<SpellSettingsPopup>()->SetUp();
    // Goes once round all five settings and one step further, which leaves the threshold at rarity
    // 1 for the part below.
    for (const int rarity : {1, 2, 3, 4, 0, 1}) {
        game.Tap("SpellSettingsPopup/Switch");
        EXPECT_EQ(game.TextOf("Current"), rarity > 0 ? fmt::format("★{}以下を自動売却", rarity) : "自動売却しない");
    }
    game.Tap("SpellSettingsPopup/Close");

    RestartToHome();
    Shortcuts::Grant(ItemType::Spellcard, commonCard, 1);
    Shortcuts::Grant(ItemType::Spellcard, rareCard, 1);
    // The setting has survived the restart: commonCard is turned into 1 on arrival, while rareCard
    // lies above the threshold and is kept.
    EXPECT_THAT(ListedSpares(), ElementsAre(rareCard));
    EXPECT_EQ(Proceeds(), 1);
}

} // namespace
} // namespace Sorvanta
