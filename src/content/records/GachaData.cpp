/*
 * Gathers a gacha group's draws, rarities and prizes from the master tables when the record is
 * built, then answers questions about the top rarity from those lists. The entries point at table
 * rows and do not copy them.
 */
#include "content/records/GachaData.h"

#include "content/master/MasterDataManager.h"
#include "content/records/RowOrBlank.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

GachaGroupData::GachaGroupData(int id) : id(id), master(MasterDataManager::Instance().GetGachaGroupById(id))
{
    const MasterDataManager& tables = MasterDataManager::Instance();
    for (const auto& row : tables.GetGachasByGroupId(id))
        gachaList.emplace_back(row);
    for (const auto& row : tables.GetGachaRaritysByGroupId(id))
        gachaRarityList.emplace_back(row);
    for (const auto& row : tables.GetGachaRewardsByGroupId(id)) {
        // A prize with character id 0 is open to everyone; others need that character owned. The
        // test runs only here, so a character gained later calls for a new record.
        if (row.battleCharaId == 0 || GameManager::Instance().OwnsBattleChara(row.battleCharaId))
            gachaRewardList.emplace_back(row);
    }
}

const std::string& GachaGroupData::Name() const
{
    return RowOrBlank(master).name;
}

const std::string& GachaGroupData::Description() const
{
    return RowOrBlank(master).description;
}

const std::string& GachaGroupData::ResourceName() const
{
    return RowOrBlank(master).resourceName;
}

int GachaGroupData::HighestRarity() const
{
    std::optional<int> highest;
    for (const GachaRarityData& entry : gachaRarityList) {
        const auto& row = *entry.Master();
        // Weight 0 means the rarity cannot be drawn: with weights 90, 10 and 0 for rarities 3, 4
        // and 5, the result is 4.
        if (row.weight > 0)
            highest = std::max(highest.value_or(row.rarity), row.rarity);
    }
    return highest.value_or(1);
}

std::vector<GachaRewardData> GachaGroupData::HighestRarityRewards() const
{
    // Filters a copy, so the group's own list stays whole. The result is empty when no open prize
    // has that rarity.
    std::vector<GachaRewardData> rewards = gachaRewardList;
    const int rarity = HighestRarity();
    std::erase_if(rewards, [rarity](const GachaRewardData& reward) { return reward.Master()->rewardRarity != rarity; });
    return rewards;
}

} // namespace Sorvanta
