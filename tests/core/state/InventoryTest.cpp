/*
 * Checks the rules for what a player owns: stock limits, cards turned into items, places in the
 * party, and the stats and costs of characters. Each test changes the game state through its
 * manager and reads the result back from it, using a small set of tables in place of the full
 * ones. The expected numbers therefore depend on those tables.
 */
#include "support/GameFixture.h"
#include "support/SmallTables.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using enum AddItemResult;
using testing::ElementsAre;

class InventoryTest : public GameFixture {
protected:
    InventoryTest() { UseTables(SmallTables()); }

    static AddItemResult GrantCard(int id) { return Game().AddItem({ItemType::Spellcard, id}, 5); }
    // Cards that are converted or sold are paid out in this item, so its stock shows what a card
    // was worth.
    static int ConversionStock() { return Game().GetOwnedItemQuantity(ItemType::Stone, 2); }

    static std::vector<int> Party()
    {
        std::vector<int> ids;
        for (const OwnedBattleCharaData& chara : Game().SortieBattleCharaList())
            ids.push_back(chara.id);
        return ids;
    }
};

TEST_F(InventoryTest, StockStopsAtItsCapFromTheSecondGrantOn)
{
    // The first grant is not capped, so 120 stays 120 until a second grant, even one of 0, brings
    // it down to 99. Reaching the cap exactly, 97 + 2, still succeeds. The last row adds INT32_MAX
    // to a large stock, which must stop at the cap and not overflow.
    const struct {
        ItemData item;
        int first, second;
        AddItemResult result;
        int stock;
    } cases[] = {
        {{ItemType::Stone, 3}, 97, 2, Success, 99},
        {{ItemType::Stone, 3}, 97, 5, ItemOverLimit, 99},
        {{ItemType::Stone, 3}, 120, 0, ItemOverLimit, 99},
        {{ItemType::Lvup, 3}, 97, 5, Success, 102},
        {{ItemType::Lvup, 3}, 99'999'998, INT32_MAX, ItemOverLimit, 99'999'999},
    };
    for (const auto& [item, first, second, result, stock] : cases) {
        // Starts from an empty inventory, since the list must hold exactly one entry afterwards.
        Restart();
        EXPECT_EQ(Game().AddItem(item, first), Success);
        EXPECT_EQ(item.OwnedItemData().quantity, first);
        EXPECT_EQ(Game().AddItem(item, second), result);
        EXPECT_THAT(Game().OwnedItemList(), ElementsAre(OwnedItemData{item.id, item.type, stock}));
        // Asking for more than there is leaves 0, not a negative stock, and the entry stays in the
        // list.
        Game().ConsumeItem(item, INT32_MAX);
        EXPECT_THAT(Game().OwnedItemList(), ElementsAre(OwnedItemData{item.id, item.type, 0}));
    }
}

TEST_F(InventoryTest, ACardThatCannotBeKeptIsConverted)
{
    EXPECT_EQ(GrantCard(10), Success);
    EXPECT_EQ(Game().OwnedSpellList().size(), 3u);
    // Card 12 falls under this setting and is converted on arrival, while card 13 is kept. A
    // second 13 is then converted as a duplicate.
    Game().SettingInfo().spellAutoDisposeRarity = 2;
    EXPECT_EQ(GrantCard(12), SpellToItemAuto);
    EXPECT_EQ(ConversionStock(), 2);
    EXPECT_EQ(GrantCard(13), Success);
    EXPECT_EQ(GrantCard(13), SpellToItemDoubled);
    EXPECT_EQ(ConversionStock(), 2 + 4);

    while (!Game().IsSpellCountMax())
        Game().AddSpell(10, 0);
    // Card 13 is already owned, but with a full list the result is the limit and not the
    // duplicate. It pays 4 either way.
    EXPECT_EQ(GrantCard(13), SpellToItemOverLimit);
    // Rarity 7 lies beyond the table and counts as 6.
    EXPECT_EQ(GrantCard(17), SpellToItemOverLimit);
    EXPECT_EQ(ConversionStock(), 2 + 4 + 4 + 16);
    EXPECT_EQ(Game().OwnedSpellList().size(), 200u);
}

TEST_F(InventoryTest, OnlyACardOutsideEveryDeckIsSold)
{
    // The card is in a deck, so the sale does nothing until it is taken out below.
    Game().AddSpell(16, 1);
    Game().SellSpell(SpellData(16));
    EXPECT_EQ(ConversionStock(), 0);

    Game().UpdateOwnedSpellData(Game().FindOwnedSpell(16)->id, 0);
    Game().SellSpell(SpellData(16));
    // No copy is left by now, so the second sale must add nothing: the stock is 16, not 32.
    Game().SellSpell(SpellData(16));
    EXPECT_FALSE(Game().FindOwnedSpell(16));
    EXPECT_EQ(ConversionStock(), 16);
}

TEST_F(InventoryTest, ANewCardNeverTakesTheIdOfAnOwnedOne)
{
    // The same clock and the same seed draw the same id.
    for (const int spellId : {10, 11}) {
        GameManager& game = Game();
        Define::InitRandomSeed();
        game.AddSpell(spellId, 0);
    }
    EXPECT_NE(Game().FindOwnedSpell(10)->id, Game().FindOwnedSpell(11)->id);
}

TEST_F(InventoryTest, AJoiningCharacterTakesItsCardsAndAFreeSlot)
{
    Game().AddSpell(SmallTables::hpCharm, 1);
    Game().UpdateOwnedBattleCharaPassiveData(*Game().FindOwnedBattleChara(1));
    ASSERT_TRUE(Game().FindOwnedBattleChara(1)->HasPassive(CharaStat::Hp));
    // Puts character 1 in slot 3, the slot that character 2 asks for next. The newcomer therefore
    // gets the free slot 1 and comes first in the party.
    Game().UpdateCharaDeck(3, 1);

    Game().AddBattleChara(2, 3);
    // Joining twice must change neither the party nor the number of cards.
    Game().AddBattleChara(2, 3);
    EXPECT_THAT(Party(), ElementsAre(2, 3, 1));
    EXPECT_EQ(Game().OwnedSpellList().size(), 4u);
    // The Hp bonus passes from character 1 to character 2, so both must be recalculated when the
    // newcomer joins.
    EXPECT_FALSE(Game().FindOwnedBattleChara(1)->HasPassive(CharaStat::Hp));
    EXPECT_TRUE(Game().FindOwnedBattleChara(2)->HasPassive(CharaStat::Hp));

    // All three places are taken, so a fourth character is owned but stays out of the party.
    Game().AddBattleChara(4, 1);
    EXPECT_FALSE(Game().FindOwnedBattleChara(4)->IsInDeck());
}

TEST_F(InventoryTest, TheHolderOfASlotTakesTheChosenCharactersPlace)
{
    Game().AddBattleChara(4, 0);
    // Character 3 takes slot 1, and character 1 moves to the place that 3 had.
    Game().UpdateCharaDeck(1, 3);
    EXPECT_THAT(Party(), ElementsAre(3, 1));
    // Choosing the character already in the slot, or an id that nobody has, leaves the party as it
    // is.
    Game().UpdateCharaDeck(1, 3);
    Game().UpdateCharaDeck(1, 99);
    EXPECT_THAT(Party(), ElementsAre(3, 1));
    // Character 4 has no place to give in exchange, so 3 drops out of the party.
    Game().UpdateCharaDeck(1, 4);
    EXPECT_THAT(Party(), ElementsAre(4, 1));
}

TEST_F(InventoryTest, StatsAndPassiveBonusesFollowGrowth)
{
    using enum CharaStat;
    Game().AddBattleChara(2, 3);
    OwnedBattleCharaData& chara = *Game().FindOwnedBattleChara(2);
    EXPECT_THAT((std::array{chara.Hp(), chara.Mp(), chara.Power(), chara.Speed()}), ElementsAre(110, 55, 22, 8));
    // The bonus is a tenth of the stat plus a fixed 30: 110 / 10 = 11, and 110 + 11 + 30 = 151.
    EXPECT_EQ(chara.StatWithPassive(Hp), 110 + 11 + 30);
    EXPECT_EQ(chara.Passive(Mp), 0);

    chara.LevelUp();
    EXPECT_EQ(chara.Passive(Hp), 12 + 30);
    // Only 999 of the 1200 count. After the revival the stat is 114 + 999 = 1113, and a tenth of
    // that, without the fraction, is the 111 expected below.
    chara.SetPlus(Hp, 1200);
    EXPECT_EQ(chara.Passive(Hp), 111 + 30);
    EXPECT_EQ(chara.StatAfterRevive(Hp), 114 + 999);
    chara.Revive();
    EXPECT_EQ(chara.StatWithPassive(Hp), 114 + 999 + 111 + 30);
}

TEST_F(InventoryTest, CostsEndWithGrowth)
{
    OwnedBattleCharaData chara(1, 0);
    EXPECT_EQ(chara.EachLvupItem()->id, 200);
    EXPECT_EQ(chara.EachReviveItem()->id, 311);
    EXPECT_EQ(chara.RequiredEachReviveItemQuantity(), 100);
    EXPECT_EQ(chara.RequiredSorceryItemQuantity(CharaStat::Speed), 20);
    EXPECT_FALSE(chara.CanRevive());
    chara.lv = Define::MAX_LV;
    EXPECT_TRUE(chara.CanRevive());

    // Already at the top level, and the costs below must all be 0.
    chara.LevelUp();
    chara.reviveCount = Define::MAX_REVIVE_COUNT;
    chara.SetPlus(CharaStat::Speed, 999);
    EXPECT_EQ(chara.StatAfterRevive(CharaStat::Hp), 5478);
    EXPECT_FALSE(chara.CanRevive());
    // An item for levelling up is still named at the top level, though none is needed, whereas
    // after the last revival there is no revival item at all.
    EXPECT_EQ(chara.EachLvupItem()->id, 205);
    EXPECT_FALSE(chara.EachReviveItem());
    EXPECT_THAT((std::array{chara.RequiredCommonLvupItemQuantity(), chara.RequiredEachLvupItemQuantity(),
                            chara.RequiredCommonReviveItemQuantity(), chara.RequiredEachReviveItemQuantity(),
                            chara.RequiredSorceryItemQuantity(CharaStat::Speed)}),
                testing::Each(0));
}

TEST_F(InventoryTest, TheCurtainKnowsSupportCharactersByTheirCards)
{
    SmallTables tables;
    // Battle and support characters both use the ids 1 and 2 here, so only the last flag in the
    // result tells them apart.
    tables.battleCharaMaster.param.resize(2);
    tables.supportCharaMaster.param = {{.id = 1, .name = "Baker", .isReleased = 1},
                                       {.id = 2, .name = "Smith", .isReleased = 1}};
    // Links the card to Smith. Owning it is what makes him count as owned, while Baker, without a
    // card, does not.
    tables.AddCard(50).supportCharaId = 2;
    UseTables(tables);
    Game().AddSpell(50, 0);
    EXPECT_EQ(Game().GetCharaIdsForTransition(), (std::vector<TransitionChara>{{1, "Chara1", true, true},
                                                                               {2, "Chara2", false, true},
                                                                               {1, "Baker", false, false},
                                                                               {2, "Smith", true, false}}));
}

} // namespace
} // namespace Sorvanta
