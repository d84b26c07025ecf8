/*
 * Settles battles on a rewritten quest row and compares the item stock, saved progress and try
 * count, then checks who stands in the party for a story quest. The singletons keep their state
 * between battles within a test, so the expected stocks add up and the order of the settlements
 * matters.
 */
#include "battle/rules/BattleSettlement.h"
#include "support/GameFixture.h"

namespace Sorvanta {
namespace {

using SettlementTest = GameFixture;

TEST_F(SettlementTest, GrantsDropsAndEachMissionRewardOnce)
{
    MasterTables rows = MasterDataManager::Instance().Tables();
    auto& quest = rows.questMaster.param.front();
    constexpr ItemType charm = ItemType::Sorcery;
    // The new row is complete before it is assigned, so npcid1 can still be read from the old one.
    // The second drop has rate 0 and never comes, while the rare drop at 1000 comes with each win.
    quest = {.id = 1,
             .dropItemId = 401,
             .dropItemType = charm,
             .dropItemQuantity = 2,
             .dropItemId2 = 402,
             .dropItemType2 = charm,
             .dropItemQuantity2 = 1,
             .dropItemRate2 = 0,
             .dropRareItemId = 403,
             .dropRareItemType = charm,
             .dropRareItemQuantity = 1,
             .dropRareItemRate = 1000,
             .missionId1 = QuestMissionType::AllAlive,
             .missionItemId1 = 404,
             .missionItemType1 = charm,
             .missionItemQuantity1 = 10,
             .missionId2 = QuestMissionType::ClearWithin5Turn,
             .missionItemId2 = 404,
             .missionItemType2 = charm,
             .missionItemQuantity2 = 100,
             .npcid1 = quest.npcid1,
             .isReleased = 1};
    UseTables(rows);
    BattleModel& model = BattleModel::Instance();
    // Plays no turns. It sets the turn count and the first hero's hit points by hand, settles, and
    // returns the stock of the four items. The quest gets the progress saved so far, without which
    // a mission would look new each time.
    const auto settle = [&](bool isWin, int turns, bool hasFallen) {
        const auto& progress = Game().QuestProgressList();
        model.SetQuestInfo(1, progress.empty() ? std::nullopt : std::optional(progress.front()));
        EXPECT_TRUE(model.Initialize());
        while (model.TotalTurn() < turns)
            model.IncrementTurn();
        model.CharaDataList()[0].hp = hasFallen ? 0 : 1;
        SettleBattle(isWin);
        std::vector<int> stock;
        for (const int id : {401, 402, 403, 404})
            stock.push_back(Game().GetOwnedItemQuantity(charm, id));
        return stock;
    };

    // A loss grants nothing and saves no progress. The three wins each add 2 and 1 from the drops.
    EXPECT_EQ(settle(false, 1, false), (std::vector{0, 0, 0, 0}));
    EXPECT_TRUE(Game().QuestProgressList().empty());
    EXPECT_EQ(settle(true, 6, true), (std::vector{2, 0, 1, 0}));
    // Mission rewards of 10 and 100 show which one paid. Five turns still meet the limit and give
    // 100, and the next win with all alive adds only 10, making 110.
    EXPECT_EQ(settle(true, 5, true), (std::vector{4, 0, 2, 100}));
    EXPECT_EQ(settle(true, 5, false), (std::vector{6, 0, 3, 110}));
    // These flags speak of the last battle alone, in which mission 2 had been cleared before.
    EXPECT_TRUE(model.IsMission1FirstCleared() && !model.IsMission2FirstCleared());
    EXPECT_TRUE(Game().QuestProgressList().front().IsCompleted());
    // The lost battle counts as a try as well.
    EXPECT_EQ(Game().GetAccumulatedCount(AccumulateInfoType::QuestTry, 0), 4);
}

TEST_F(SettlementTest, TheThirdHeroJoinsInTimeForHisBattle)
{
    const auto quests = MasterDataManager::Instance().QuestMaster();
    const auto quest =
        std::ranges::find(quests, Define::JOIN_BATTLECHARA1_STORYID, &Excel::QuestMaster::Param::storyId);
    ASSERT_NE(quest, quests.end());
    BattleModel::Instance().SetQuestInfo(quest->id);

    // The second round shows that preparing the same quest again does not add the hero twice.
    for (int battle = 0; battle < 2; ++battle) {
        ASSERT_TRUE(BattleModel::Instance().Initialize());
        EXPECT_EQ(BattleModel::Instance().CharaIds(), (std::vector{1, 3, 2}));
    }
}

} // namespace
} // namespace Sorvanta
