/*
 * Plays the choice of heroes for three slots and of the cards in a hero's deck, on screen and, for
 * the list order, directly on SpellDeckModel. A hero's place is numberInDeck and a card's owner is
 * charaId; in both, 0 means none. Slots and DeckOf read these from the game's state, not from the
 * screen. Taps in the card editor change a selection that reaches the state when Ok is pressed, so
 * the tests compare the state before Ok, after it and after a restart.
 */
#include "play/CardGridFixture.h"

#include "outgame/deck/SpellDeckModel.h"

namespace Sorvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int luka = 1;
constexpr int boldo = 2;
constexpr int neri = 3;

constexpr int lukasFirstCard = 1001;
constexpr int lukasSpareCard = 1205;
constexpr int nerisSpareCard = 3205;
/// Anyone's; it adds 60 HP.
constexpr int necklace = 4021;
constexpr int anyonesCard = 4001;

class DeckPlayTest : public CardGridFixture {
protected:
    /// The slots of Luka, Boldo and Neri; -1 for one who has not joined.
    static std::vector<int> Slots()
    {
        std::vector<int> slots;
        // Ownership is asked first, because Chara dereferences what it finds and so needs a hero
        // who has joined.
        for (const int charaId : {luka, boldo, neri})
            slots.push_back(State().OwnsBattleChara(charaId) ? Chara(charaId).numberInDeck : -1);
        return slots;
    }

    static std::vector<int> DeckOf(int charaId)
    {
        // Keeps the order of the owned list, so comparing two decks also compares their order.
        std::vector<int> spellIds;
        for (const OwnedSpellData& card : State().OwnedSpellList()) {
            if (card.charaId == charaId)
                spellIds.push_back(card.spellId);
        }
        return spellIds;
    }

    static OwnedBattleCharaData& Chara(int charaId) { return *State().FindOwnedBattleChara(charaId); }

    void Choose(int slot, std::string_view name)
    {
        game.Tap(fmt::format("Slot{}/ChangeChara", slot));
        game.Tap(fmt::format("CharaSelectListElement/'{}'", name));
    }

    void OpenLukasDeck()
    {
        game.Tap("ToDeck");
        game.Tap("Slot1/ChangeSpell");
    }

    void ExpectCount(std::string_view count, std::string_view guide)
    {
        EXPECT_EQ(game.TextOf("Counter/Count"), count);
        // Exactly one of the three guides may be shown, so the other two are checked to be hidden.
        for (const std::string_view each : {"TooFew", "Ready", "TooMany"})
            EXPECT_EQ(game.IsShown(each), each == guide) << each << " at " << count;
        EXPECT_EQ(static_cast<bool>(game.Reach("SpellDeck/Ok")), guide == "Ready") << count;
    }
};

TEST_F(DeckPlayTest, ChoosingAHeroSwapsMovesOrReplacesAndIsSaved)
{
    game.Tap("ToDeck");
    Choose(1, "ネリ");
    // Neri takes slot 1 from Luka, who gets slot 2, the one she leaves.
    EXPECT_THAT(Slots(), ElementsAre(2, -1, 1));

    Choose(3, "ネリ");
    // Slot 3 was empty, so nobody comes back in exchange and slot 1 is left empty.
    EXPECT_THAT(Slots(), ElementsAre(2, -1, 3));
    EXPECT_THAT(game.TextOf("Slot3/Name"), HasSubstr("ネリ"));
    EXPECT_EQ(game.TextOf("Slot1/Name"), "");
    EXPECT_FALSE(game.IsShown("Slot1/Status"));
    EXPECT_FALSE(game.IsShown("Slot1/ChangeSpell"));

    State().AddBattleChara(boldo, 0);
    game.Tap("Slot2/ChangeChara");
    EXPECT_EQ(game.FindAll("CharaSelectListElement").size(), 3);
    EXPECT_EQ(game.FindAll("InDeck").size(), 2);
    game.Tap("CharaSelectListElement/'ボルド'");
    // Boldo had no slot to give, so Luka is taken out instead of swapped and his number becomes 0.
    EXPECT_THAT(Slots(), ElementsAre(0, 2, 3));

    RestartToHome();
    EXPECT_THAT(Slots(), ElementsAre(0, 2, 3));
}

TEST_F(DeckPlayTest, OnlyAFullDeckIsConfirmedAndThenItsBonusesCountAndItIsSaved)
{
    State().AddSpell(necklace, 0);
    // Read before the necklace is put on, as the base for the 60 HP checked below.
    const int hp = Chara(luka).StatWithPassive(CharaStat::Hp);
    const std::vector<int> nerisDeck = DeckOf(neri);
    std::vector<int> deck = DeckOf(luka);
    OpenLukasDeck();
    ExpectCount("20/20", "Ready");
    TapCard(lukasFirstCard);
    ExpectCount("19/20", "TooFew");
    TapCard(lukasFirstCard);
    // The deck is full again at 20, and the necklace makes it 21. The editor allows this, so that
    // a card can be added before another is removed.
    TapCard(necklace);
    ExpectCount("21/20", "TooMany");
    TapCard(lukasFirstCard);
    // Four taps have changed the selection, but before Ok the stored deck must be as it was.
    EXPECT_EQ(DeckOf(luka), deck);

    game.Tap("SpellDeck/Ok");
    EXPECT_EQ(game.TextOf("Slot1/Hp/Value"), std::to_string(hp + 60));

    RestartToHome();
    std::erase(deck, lukasFirstCard);
    // The necklace was added to the inventory last, so it comes at the end of the deck.
    deck.push_back(necklace);
    EXPECT_EQ(DeckOf(luka), deck);
    EXPECT_EQ(DeckOf(neri), nerisDeck);
    // The card taken out is free again and has not been lost.
    EXPECT_THAT(DeckOf(0), ElementsAre(lukasFirstCard));
}

TEST_F(DeckPlayTest, GoingBackKeepsTheOldDeck)
{
    State().AddSpell(necklace, 0);
    OpenLukasDeck();
    TapCard(lukasFirstCard);
    TapCard(necklace);
    // Leaves with a full and valid selection of 20, so it is the missing Ok that keeps the old
    // deck.
    game.Tap("Footer/Back");
    EXPECT_THAT(DeckOf(0), ElementsAre(necklace));
    EXPECT_THAT(DeckOf(luka), Contains(lukasFirstCard));
}

TEST_F(DeckPlayTest, TheEditorListsTheDeckAndThenTheFreeCardsThatTheHeroMayUse)
{
    State().AddSpell(necklace, 0);
    State().AddSpell(nerisSpareCard, 0);
    State().AddSpell(anyonesCard, neri);
    State().AddSpell(lukasSpareCard, 0);
    // Frees a card of the deck, which leaves 19 selected and lists this card among the free ones.
    State().UpdateOwnedSpellData(State().FindOwnedSpell(lukasFirstCard)->id, 0);
    std::vector<int> expected = DeckOf(luka);
    // Free cards come in the order 1001, 4021, 1205, which is not by id. Neri's spare card is not
    // for Luka, and the card 4001 is in her deck.
    expected.insert(expected.end(), {lukasFirstCard, necklace, lukasSpareCard});

    SpellDeckModel model;
    model.Initialize(luka);
    // A card in another hero's deck cannot be selected, even though its kind is open to anyone.
    EXPECT_FALSE(model.SwitchSelected(anyonesCard));

    std::vector<int> listed;
    for (const auto& card : model.DeckSpellList())
        listed.push_back(card.SpellId());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(model.SelectedSpellCount(), 19);
}

TEST_F(DeckPlayTest, AFullInventoryScrollsOnTheSameRowsAndKeepsItsMarks)
{
    FillInventory();
    OpenLukasDeck();
    TapCard(lukasFirstCard);
    ExpectScrollingMakesNoRows();
    // One of 20 was taken out, so 19 marks must be found, however often the rows were used again
    // for other cards.
    EXPECT_EQ(MarkedCards(), 19);

    // A cell that still answered for the cards that it showed before would switch those too.
    TapCard(lukasFirstCard);
    ExpectCount("20/20", "Ready");
    EXPECT_EQ(MarkedCards(), 20);
}

TEST_F(DeckPlayTest, TheEditorIsInertWithoutAHeroAndBackStillWorks)
{
    State().AddSpell(necklace, 0);
    // Opens the scene directly, without the deck scene that would have chosen a hero.
    Shortcuts::Open(game, SceneType::SpellDeck);
    EXPECT_FALSE(game.IsShown("List/Row"));
    EXPECT_FALSE(game.Reach("SpellDeck/Ok"));
    game.Tap("Footer/Back");
    EXPECT_TRUE(game.Reach("ToDeck"));
}

} // namespace
} // namespace Sorvanta
