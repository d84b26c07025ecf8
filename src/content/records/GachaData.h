#pragma once

#include "content/records/ItemData.h"

#include <string>
#include <vector>

namespace Sorvanta {

/// One way to draw from a gacha group, such as a single or a tenfold draw.
class GachaData {
public:
    explicit GachaData(const Excel::GachaMaster::Param& master) : master(&master) {}

    const Excel::GachaMaster::Param* Master() const { return master; }
    int Id() const { return master->id; }
    const std::string& Name() const { return master->name; }
    int GroupId() const { return master->groupId; }
    /// The number of prizes drawn at once.
    int GachaCount() const { return master->gachaCount; }
    /// What the draw is paid in, with quantity 0.
    ItemData RequiredItem() const { return {ItemType::Stone, master->itemId}; }
    int RequiredQuantity() const { return master->itemQuantity; }
    /// Whether the draw is paid by watching a video.
    bool IsMovieAd() const { return master->itemQuantity == 0; }

private:
    const Excel::GachaMaster::Param* master;
};

/// The weight of one rarity in a gacha group.
class GachaRarityData {
public:
    explicit GachaRarityData(const Excel::GachaRarityMaster::Param& master) : master(&master) {}

    const Excel::GachaRarityMaster::Param* Master() const { return master; }
    int Id() const { return master->id; }

private:
    const Excel::GachaRarityMaster::Param* master;
};

/// One prize of a gacha group.
class GachaRewardData {
public:
    explicit GachaRewardData(const Excel::GachaRewardMaster::Param& master) : master(&master) {}

    const Excel::GachaRewardMaster::Param* Master() const { return master; }
    int Id() const { return master->id; }
    int BattleCharaId() const { return master->battleCharaId; }
    ItemData RewardItemData() const { return {master->rewardItemType, master->rewardItemId, master->rewardQuantity}; }

private:
    const Excel::GachaRewardMaster::Param* master;
};

/// A gacha group with its draws, its rarities and the prizes that were open to the player when the record was made.
class GachaGroupData {
public:
    GachaGroupData() = default;
    explicit GachaGroupData(int id);

    std::vector<GachaData> gachaList;
    std::vector<GachaRarityData> gachaRarityList;
    std::vector<GachaRewardData> gachaRewardList;

    /// Null without a released row; the texts are then empty.
    const Excel::GachaGroupMaster::Param* Master() const { return master; }
    int Id() const { return id; }
    const std::string& Name() const;
    const std::string& Description() const;
    const std::string& ResourceName() const;

    /// The highest rarity that can be drawn, or 1 when none can.
    int HighestRarity() const;
    std::vector<GachaRewardData> HighestRarityRewards() const;

private:
    int id = 0;
    const Excel::GachaGroupMaster::Param* master = nullptr;
};

} // namespace Sorvanta
