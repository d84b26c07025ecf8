/*
 * Draws and purchases are run against small tables built for each test, and once against the
 * game's own. The draw tests call the executor directly with a fixed seed and compare the counts
 * with shares worked out from the weights. The purchase tests go through BuyGacha and also check
 * the stones, the items and the waiting time of the free draw. GachaTables supplies a group with a
 * paid offer of 300 draws and a free offer of one, so both ways of buying are covered by one loop.
 */
#include "outgame/gacha/GachaLogicExecutor.h"

#include "platform/system/Random.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::IsEmpty;

constexpr int groupId = 1;
constexpr int unownedCharaId = 2;
constexpr int price = 50;

struct Reward {
    int rarity;
    int weight = 1;
    // With 0 the reward is tied to no character. Otherwise it can be drawn only once that
    // character has joined.
    int battleCharaId = 0;
};

/// The weights are those of the rarities from 1 up. The rewards are materials with the ids from 1 up.
MasterTables GachaTables(const std::vector<int>& rarityWeights, const std::vector<Reward>& rewards)
{
    SmallTables tables;
    tables.gachaGroupMaster.param.push_back({.id = groupId, .isReleased = 1});
    tables.gachaMaster.param.push_back(
        {.id = 1, .groupId = groupId, .itemId = 1, .itemQuantity = price, .gachaCount = 300, .isReleased = 1});
    // No price is given, so this offer is free. What limits it is the waiting time until the next
    // free draw.
    tables.gachaMaster.param.push_back({.id = 2, .groupId = groupId, .itemId = 1, .gachaCount = 1, .isReleased = 1});
    // The number is raised before use, so the first weight belongs to rarity 1. A weight of 0
    // still gets its row.
    for (int rarity = 0; int weight : rarityWeights) {
        ++rarity;
        tables.gachaRarityMaster.param.push_back(
            {.id = rarity, .groupId = groupId, .rarity = rarity, .weight = weight});
    }
    // The row number is also the id of the item, so the id of a drawn item tells which reward was
    // hit.
    for (int id = 0; const Reward& reward : rewards) {
        ++id;
        tables.gachaRewardMaster.param.push_back({.id = id,
                                                  .gachaGroupId = groupId,
                                                  .rewardItemType = ItemType::Lvup,
                                                  .rewardItemId = id,
                                                  .rewardRarity = reward.rarity,
                                                  .rewardQuantity = 1,
                                                  .rewardWeight = reward.weight,
                                                  .battleCharaId = reward.battleCharaId,
                                                  .isReleased = 1});
    }
    return tables;
}

class GachaLogic : public GameFixture {
protected:
    static int Stones() { return Game().GetOwnedItemQuantity(ItemType::Stone, 1); }
};

TEST_F(GachaLogic, SeededDrawsFollowBothWeights)
{
    // The rarity weights add up to 100. Rewards 1 and 4 share rarity 1 with weights 3 and 1, so
    // they get 0.7 * 3/4 = 0.525 and 0.7 * 1/4 = 0.175. Reward 6 has no weight and leaves all of
    // rarity 4 to reward 5.
    UseTables(GachaTables({70, 0, 25, 5}, {{1, 3}, {2}, {3}, {1, 1}, {4}, {4, 0}}));
    const GachaGroupData group(groupId);
    constexpr int draws = 100'000;
    std::map<int, int> counts;
    // A fixed seed gives the same counts in each run, so the test cannot fail by chance.
    Random::Global().Seed(7);
    for (int i = 0; i < draws; ++i)
        ++counts[GachaLogicExecutor::DoGacha(group.gachaRarityList, group.gachaRewardList).obtainedItem->id];

    const std::map<int, double> shares{{1, 0.525}, {2, 0}, {3, 0.25}, {4, 0.175}, {5, 0.05}, {6, 0}};
    // Four standard deviations are allowed: for reward 5 that is about 276 around 5000. A share of
    // 0 allows no deviation, so such a reward must not be drawn at all.
    for (const auto& [id, share] : shares)
        EXPECT_NEAR(counts[id], draws * share, 4 * std::sqrt(draws * share * (1 - share))) << "reward " << id;
}

TEST_F(GachaLogic, TheGamesGroupsDrawAsTheirTablesWeighThem)
{
    constexpr int draws = 20'000;
    // The shares below count every reward, but the draw leaves out those whose character has not
    // joined. Character 2 joins first so that both cover the same rewards.
    Game().AddBattleChara(2, 0);
    for (const auto& row : MasterDataManager::Instance().GachaGroupMaster()) {
        SCOPED_TRACE(row.name);
        const GachaGroupData group(row.id);
        int rarityTotal = 0;
        std::map<int, int> rewardTotals;
        for (const GachaRarityData& rarity : group.gachaRarityList)
            rarityTotal += rarity.Master()->weight;
        for (const GachaRewardData& reward : group.gachaRewardList)
            rewardTotals[reward.Master()->rewardRarity] += reward.Master()->rewardWeight;
        // Summed by item, because several reward rows may give the same one. The conversion to
        // double comes first in the product, as whole numbers would round the quotients down to 0.
        std::map<int, double> shares;
        for (const GachaRarityData& rarity : group.gachaRarityList) {
            for (const GachaRewardData& reward : group.gachaRewardList) {
                if (reward.Master()->rewardRarity == rarity.Master()->rarity)
                    shares[reward.RewardItemData().TypeId()] += double(rarity.Master()->weight) / rarityTotal *
                                                                reward.Master()->rewardWeight /
                                                                rewardTotals[rarity.Master()->rarity];
            }
        }

        std::map<int, int> counts;
        Random::Global().Seed(11);
        for (int i = 0; i < draws; ++i)
            ++counts[GachaLogicExecutor::DoGacha(group.gachaRarityList, group.gachaRewardList).obtainedItem->TypeId()];
        // The extra 1 gives room to very rare items, whose deviation is close to 0.
        for (const auto& [typeId, share] : shares)
            EXPECT_NEAR(counts[typeId], draws * share, 4 * std::sqrt(draws * share * (1 - share)) + 1) << typeId;
        for (const auto& [typeId, count] : counts)
            EXPECT_TRUE(shares.contains(typeId)) << typeId << " was drawn " << count << " times";
    }
}

TEST_F(GachaLogic, RollsOnlyAmongWhatCanBeGivenAndOtherwiseChargesNothing)
{
    struct Case {
        const char* name;
        std::vector<int> rarityWeights;
        std::vector<Reward> rewards;
        // The ids expected over both offers. An empty set also means that no stones are taken and
        // no waiting time begins.
        std::set<int> drawnIds;
    };
    // In the second case rarity 2 has weight 9, but its one reward belongs to an absent character.
    // The whole rarity drops out, and rewards 1 and 3 share all the draws.
    const std::vector<Case> cases{
        {"a rarity without rewards", {9, 1}, {{2}}, {1}},
        {"a reward of a character who has not joined", {1, 9}, {{1}, {2, 1, unownedCharaId}, {1, 1, 1}}, {1, 3}},
        {"no weights at all", {0, 0}, {{1}, {2}}, {1}},
        {"rewards only at a rarity without weight", {0, 5}, {{1}, {2, 0}}, {}},
        {"no rewards", {5}, {}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Items, stones and the waiting time of the free draw must not carry over from the case
        // before.
        Restart();
        UseTables(GachaTables(each.rarityWeights, each.rewards));
        Game().AddItem({ItemType::Stone, 1}, price);
        const GachaGroupData group(groupId);

        std::set<int> drawnIds;
        for (const GachaData& gacha : group.gachaList) {
            for (const GachaResult& result : BuyGacha(group, gacha))
                drawnIds.insert(result.obtainedItem.value().id);
        }
        // The paid offer's 300 draws make it practically certain that each possible reward turns
        // up.
        EXPECT_EQ(drawnIds, each.drawnIds);
        EXPECT_EQ(Stones(), drawnIds.empty() ? price : 0);
        EXPECT_EQ(Game().PlayerInfo().IsWithinNextFreeGachaTime(), !drawnIds.empty());
    }
}

TEST_F(GachaLogic, ASecondDrawThatIsNotPaidForGivesNothing)
{
    UseTables(GachaTables({1}, {{1}}));
    // 99 stones pay for one purchase at 50 and leave 49, one too few for another.
    Game().AddItem({ItemType::Stone, 1}, 2 * price - 1);
    const GachaGroupData group(groupId);
    for (const GachaData& gacha : group.gachaList) {
        EXPECT_EQ(std::ssize(BuyGacha(group, gacha)), gacha.GachaCount());
        // The paid offer fails for want of stones, and the free one because it has just been used.
        EXPECT_THAT(BuyGacha(group, gacha), IsEmpty());
    }
    EXPECT_EQ(Stones(), price - 1);
    // 300 paid draws and 1 free one, each giving a single piece of the only reward.
    EXPECT_EQ(Game().GetOwnedItemQuantity(ItemType::Lvup, 1), 301);
}

} // namespace
} // namespace Sorvanta
