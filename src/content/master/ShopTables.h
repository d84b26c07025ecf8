#pragma once

#include "core/define/Enumerations.h"
#include "platform/data/Describe.h"

#include <string>
#include <vector>

namespace Excel {

/// Items, keyed by type and id together.
struct ItemMaster {
    struct Param {
        int id = 0;
        CommonLibrary::ItemType type{};
        std::string name{};
        int rarity = 0;
        std::string text{};
        std::string resourceName{};
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "ItemMaster";
    std::vector<Param> param;
};

namespace ItemMasterExtension {

/// The rarity of the item.
inline int Hoge(const ItemMaster::Param& row)
{
    return row.rarity;
}

} // namespace ItemMasterExtension

/// Gacha groups. One with a `battleCharaId` is listed only while that character is owned.
struct GachaGroupMaster {
    struct Param {
        int id = 0;
        std::string name{};
        std::string description{};
        std::string resourceName{};
        int battleCharaId = 0;
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "GachaGroupMaster";
    std::vector<Param> param;
};

/// The draw buttons of a gacha group. A price of 0 makes a rewarded-video draw.
struct GachaMaster {
    struct Param {
        int id = 0;
        int groupId = 0;
        int itemId = 0;
        int itemQuantity = 0;
        int gachaCount = 0;
        std::string name{};
        std::string description{};
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "GachaMaster";
    std::vector<Param> param;
};

/// The weights with which a draw first picks a rarity.
struct GachaRarityMaster {
    struct Param {
        int id = 0;
        int groupId = 0;
        int rarity = 0;
        int weight = 0;
        std::string note{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "GachaRarityMaster";
    std::vector<Param> param;
};

/// The rewards of a gacha group, weighted within their rarity.
struct GachaRewardMaster {
    struct Param {
        int id = 0;
        int gachaGroupId = 0;
        CommonLibrary::ItemType rewardItemType{};
        int rewardItemId = 0;
        int rewardRarity = 0;
        int rewardQuantity = 0;
        int rewardWeight = 0;
        int battleCharaId = 0;
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "GachaRewardMaster";
    std::vector<Param> param;
};

/// Exchange groups. One with a `battleCharaId` is listed only while that character is owned.
struct ExchangeGroupMaster {
    struct Param {
        int id = 0;
        std::string name{};
        std::string description{};
        int battleCharaId = 0;
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "ExchangeGroupMaster";
    std::vector<Param> param;
};

/// Exchange offers: the source item is the price of the destination item.
struct ExchangeMaster {
    struct Param {
        int id = 0;
        int groupId = 0;
        CommonLibrary::ItemType srcItemType{};
        int srcItemId = 0;
        int srcItemQuantity = 0;
        CommonLibrary::ItemType destItemType{};
        int destItemId = 0;
        int destItemQuantity = 0;
        int limitCount = 0;
        std::string name{};
        std::string description{};
        int battleCharaId = 0;
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "ExchangeMaster";
    std::vector<Param> param;
};

} // namespace Excel
