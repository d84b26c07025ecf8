#include "content/records/AchievementData.h"
#include "content/records/BgmData.h"
#include "content/records/ExchangeData.h"
#include "content/records/GachaData.h"
#include "content/records/HelpData.h"
#include "content/records/HomeCharaData.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::ElementsAre;

class RecordsTest : public GameFixture {
protected:
    SmallTables rows;
};

TEST_F(RecordsTest, AnItemSeesItsFirstGrant)
{
    UseTables(rows);
    const ItemData item = ItemData::FromTypeId(2'000'011);
    EXPECT_EQ(item.OwnedItemData().quantity, 0);
    Game().AddItem({ItemType::Lvup, 11}, 4);
    EXPECT_EQ(item.OwnedItemData().quantity, 4);
    EXPECT_EQ(item.TypeId(), 2'000'011);
    EXPECT_FALSE(item.SpellcardMaster()) << "card 11 is another thing";
    EXPECT_FALSE(item.SpellConvertedItem());
}

TEST_F(RecordsTest, ASpellDerivesItsValuesFromItsRow)
{
    auto& row = rows.AddCard(50);
    row.effectValue = 1239;
    row.effectId2 = 5;
    row.optionalEffectType2 = BattleEffectType::PassiveSpeedUp;
    row.optionalEffectLogic2 = BattleEffectLogic::AdditionValue;
    row.optionalEffectValue2 = 15;
    UseTables(rows);

    SpellData spell(50);
    EXPECT_EQ(spell.SpellPower(), 123);
    EXPECT_EQ(spell.EffectId(), 5);
    EXPECT_FALSE(spell.HasPassiveUpFixedEffect(CharaStat::Speed));
    spell.SetOptionalEffectList();
    EXPECT_EQ(spell.PassiveUpFixedValue(CharaStat::Speed), 15);
    EXPECT_FALSE(spell.HasPassiveUpRateEffect(CharaStat::Speed));
    EXPECT_FALSE(spell.HasPassiveUpFixedEffect(CharaStat::Power));

    // It keeps the copy that it stood for, whatever becomes of the list.
    Game().AddSpell(50, 0);
    const SpellData owned(50);
    Game().SellSpell(owned);
    EXPECT_FALSE(spell.IsOwned());
    EXPECT_EQ(owned.OwnedSpellData()->spellId, 50);
}

TEST_F(RecordsTest, AQuestSkipsItsEmptySlots)
{
    rows.questMaster.param.push_back({.id = 1,
                                      .dropItemId = 0,
                                      .dropItemType = ItemType::Stone,
                                      .dropItemQuantity = 9,
                                      .dropRareItemId = 12,
                                      .dropRareItemType = ItemType::Spellcard,
                                      .dropRareItemQuantity = 1,
                                      .missionId2 = QuestMissionType::ClearWithin10Turn,
                                      .missionItemQuantity2 = 30,
                                      .npcid1 = 5,
                                      .npcid3 = 7,
                                      .isReleased = 1});
    rows.enemyWaveMaster.param.push_back({.id = 7, .enemyId1 = 3, .enemyId2 = -1, .enemyId3 = 4});
    UseTables(rows);

    const QuestData quest(1);
    EXPECT_THAT(quest.enemyWaveIdList, ElementsAre(5, 7));
    EXPECT_THAT(quest.EnemyWaveDatas()[1].enemyIdList, ElementsAre(3, 4));
    EXPECT_FALSE(quest.IsDropItemValid());
    EXPECT_EQ(quest.rareDropItem->TypeId(), 8'000'012);
    EXPECT_EQ(quest.mission1.MissionName(), "");
    EXPECT_EQ(quest.mission2.MissionName(), "１０ターン以内クリア");
    EXPECT_EQ(quest.mission2.rewardItem.quantity, 30);
}

TEST_F(RecordsTest, AGachaShowsTheTopRarityThatCanBeDrawnAndOnlyPrizesOpenToThePlayer)
{
    rows.gachaRarityMaster.param = {{1, 1, 5, 0}, {2, 1, 4, 5}, {3, 1, 3, 10}};
    for (const auto& [id, rarity, charaId] : {std::array{1, 4, 0}, {2, 4, 2}, {3, 4, 3}, {4, 5, 0}})
        rows.gachaRewardMaster.param.push_back(
            {.id = id, .gachaGroupId = 1, .rewardRarity = rarity, .battleCharaId = charaId, .isReleased = 1});
    UseTables(rows);

    const auto hasId = [](int id) { return testing::Property(&GachaRewardData::Id, id); };
    EXPECT_THAT(GachaGroupData(1).HighestRarityRewards(), ElementsAre(hasId(1), hasId(3)));
    EXPECT_EQ(GachaGroupData(2).HighestRarity(), 1);
}

TEST_F(RecordsTest, AnOfferFollowsStockAndCountAndNeverGoesBelowZero)
{
    rows.exchangeMaster.param.push_back(
        {.id = 7, .groupId = 1, .srcItemType = ItemType::Stone, .srcItemId = 2, .limitCount = 3, .isReleased = 1});
    UseTables(rows);

    const ExchangeData offer = ExchangeGroupData(1).exchangeList.at(0);
    EXPECT_EQ(offer.RestCount(), 3);
    Game().AddItem({ItemType::Stone, 2}, 8);
    Game().AddExchangedCountData(7, 2);
    EXPECT_EQ(offer.SrcItemData().quantity, 8);
    EXPECT_EQ(offer.RestCount(), 1);
    Game().AddExchangedCountData(7, 2);
    EXPECT_EQ(offer.RestCount(), 0);
}

TEST_F(RecordsTest, OnlyALockedTrackNeedsUnlocking)
{
    rows.bgmMaster.param = {{.id = 1, .isReleased = 1}, {.id = 2, .isLocked = true, .isReleased = 1}};
    UseTables(rows);
    EXPECT_TRUE(BgmData(1).IsUnlocked());
    EXPECT_FALSE(BgmData(2).IsUnlocked());
    Game().AddBgmUnlockData(2);
    EXPECT_TRUE(BgmData(2).IsUnlocked());
}

TEST_F(RecordsTest, RecordsWithoutARowAreNeutralAndLookAgain)
{
    UseTables(rows);
    const OwnedBattleCharaData stranger(99, 0);
    EXPECT_EQ(stranger.Hp(), 0);
    EXPECT_FALSE(stranger.EachLvupItem());
    EXPECT_EQ(HomeCharaData(stranger, 0).Name(), "");
    EXPECT_EQ(ItemData(ItemType::Stone, 99).ResourceName(), "");
    EXPECT_EQ(QuestData(99).EnemyWaveDatas().size(), 0u);
    EXPECT_EQ(ExchangeData(99).RestCount(), 0);
    EXPECT_FALSE(AchievementData(99).IsValid());
    EXPECT_FALSE(BgmData(99).IsUnlocked());

    const SpellData hidden(SmallTables::unreleasedCard);
    EXPECT_FALSE(hidden.Master() || hidden.IsBattleCharaProperSpell());
    MasterDataManager::Instance().SetUnReleasedDataAvailable(true);
    EXPECT_TRUE(hidden.Master());
}

} // namespace
} // namespace Sorvanta
