#pragma once

#include "content/records/GachaData.h"

#include <span>

namespace Sorvanta {

/// The outcome of one draw.
struct GachaResult {
    /// None when the group has nothing that can be drawn.
    std::optional<ItemData> obtainedItem;
};

/// Draws rewards: first a rarity by its weight, then a reward of that rarity by its own.
namespace GachaLogicExecutor {

std::vector<GachaResult> PlayGacha(const GachaGroupData& gachaGroupData, int gachaCount);
/// Seeds the generator from the clock, then draws.
std::vector<GachaResult> PlayGacha(std::span<const GachaRarityData> gachaRarities,
                                   std::span<const GachaRewardData> gachaRewards, int gachaCount);
/// A rarity that has no reward to give is left out of the roll.
GachaResult DoGacha(std::span<const GachaRarityData> gachaRarities, std::span<const GachaRewardData> gachaRewardDatas);

} // namespace GachaLogicExecutor

/// Whether the player holds the price or, for the free draw, its cool-down is over.
bool CanBuyGacha(const GachaData& gacha);

/// Draws, grants and charges; the free draw's charge is its cool-down. Each result records what became of its item.
/// Gives nothing and changes nothing when the player cannot pay or nothing can be drawn. The caller saves.
std::vector<GachaResult> BuyGacha(const GachaGroupData& group, const GachaData& gacha);

} // namespace Sorvanta
