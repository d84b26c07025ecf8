/*
 * Draws gacha rewards and settles their cost. BuyGacha is the full path: it checks the price, lets
 * PlayGacha draw every result, and only then grants the items and charges the player. Each draw
 * picks a rarity first and then a reward within it, both by weight.
 */
#include "outgame/gacha/GachaLogicExecutor.h"

#include "core/define/WeightedPick.h"
#include "core/state/GameManager.h"

namespace Sorvanta {
namespace {

// The rarity used when no rarity row has a weight above 0, which includes an empty table.
constexpr int rarityWithoutWeights = 1;

// A weight of 0 for every other rarity lets the whole reward list be passed to PickWeighted
// without filtering it first.
int WeightWithin(int rarity, const GachaRewardData& reward)
{
    return reward.Master()->rewardRarity == rarity ? reward.Master()->rewardWeight : 0;
}

/// None when there are weighted rarities but not one of them has a reward to give.
std::optional<int> DrawRarity(std::span<const GachaRarityData> rarities, std::span<const GachaRewardData> rewards)
{
    const GachaRarityData* drawn = PickWeighted(rarities, [&](const GachaRarityData& row) {
        const auto canBeDrawn = [&](const GachaRewardData& reward) {
            return WeightWithin(row.Master()->rarity, reward) > 0;
        };
        // A rarity without rewards counts as 0: with weights 90 and 10 and no reward in the first,
        // the second is drawn every time.
        return std::ranges::any_of(rewards, canBeDrawn) ? row.Master()->weight : 0;
    });
    if (drawn)
        return drawn->Master()->rarity;
    const auto isWeighted = [](const GachaRarityData& row) { return row.Master()->weight > 0; };
    // Tells two failures apart: weighted rarities that are all without rewards give none, while a
    // table without weights falls back to the fixed rarity.
    return std::ranges::any_of(rarities, isWeighted) ? std::nullopt : std::optional(rarityWithoutWeights);
}

} // namespace

std::vector<GachaResult> GachaLogicExecutor::PlayGacha(const GachaGroupData& gachaGroupData, int gachaCount)
{
    return PlayGacha(gachaGroupData.gachaRarityList, gachaGroupData.gachaRewardList, gachaCount);
}

std::vector<GachaResult> GachaLogicExecutor::PlayGacha(std::span<const GachaRarityData> gachaRarities,
                                                       std::span<const GachaRewardData> gachaRewards, int gachaCount)
{
    // Seeded once for the whole batch; seeding from the clock before each draw could repeat the
    // same result within one tick.
    Define::InitRandomSeed();
    std::vector<GachaResult> results;
    for (int i = 0; i < gachaCount; ++i)
        results.push_back(DoGacha(gachaRarities, gachaRewards));
    return results;
}

GachaResult GachaLogicExecutor::DoGacha(std::span<const GachaRarityData> gachaRarities,
                                        std::span<const GachaRewardData> gachaRewardDatas)
{
    const std::optional<int> rarity = DrawRarity(gachaRarities, gachaRewardDatas);
    if (!rarity)
        return {};
    const GachaRewardData* reward = PickWeighted(gachaRewardDatas, std::bind_front(WeightWithin, *rarity));
    // Still empty if the fallback rarity has no weighted reward.
    return reward ? GachaResult{reward->RewardItemData()} : GachaResult{};
}

bool CanBuyGacha(const GachaData& gacha)
{
    if (gacha.IsMovieAd())
        return !GameManager::Instance().PlayerInfo().IsWithinNextFreeGachaTime();
    return gacha.RequiredItem().OwnedItemData().quantity >= gacha.RequiredQuantity();
}

std::vector<GachaResult> BuyGacha(const GachaGroupData& group, const GachaData& gacha)
{
    if (!CanBuyGacha(gacha))
        return {};
    std::vector<GachaResult> results = GachaLogicExecutor::PlayGacha(group, gacha.GachaCount());
    // The first result speaks for all, since every draw uses the same tables and so either all of
    // them find a reward or none does. Leaving here keeps the player's data unchanged.
    if (results.empty() || !results.front().obtainedItem)
        return {};

    GameManager& game = GameManager::Instance();
    // The outcome is written into the result itself, so the popup can later tell a card that was
    // turned into items.
    for (auto& [item] : results)
        item->SetAddItemResult(game.AddItem(*item, item->quantity));
    game.ConsumeItem(gacha.RequiredItem(), gacha.RequiredQuantity());
    if (gacha.IsMovieAd())
        game.PlayerInfo().UpdateNextFreeGachaValidTime();
    return results;
}

} // namespace Sorvanta
