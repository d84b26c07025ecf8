/*
 * Binds the column names of the item, gacha and exchange tables to the fields of their rows. The
 * order of the Add calls must match the column order of each table file, because the header is
 * checked by position. Group tables are listed apart from their contents, and rows point to their
 * group by an id column.
 */
#include "content/master/ShopTables.h"

#include "platform/data/Fields.h"

namespace Excel {

void ItemMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("type", &Param::type);
    fields.Add("name", &Param::name);
    fields.Add("rarity", &Param::rarity);
    fields.Add("text", &Param::text);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("isReleased", &Param::isReleased);
}

void GachaGroupMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("name", &Param::name);
    fields.Add("description", &Param::description);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("battleCharaId", &Param::battleCharaId);
    fields.Add("isReleased", &Param::isReleased);
}

void GachaMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    // The id names the button and groupId its group; a view of one group filters on the latter.
    fields.Add("id", &Param::id);
    fields.Add("groupId", &Param::groupId);
    fields.Add("itemId", &Param::itemId);
    // A blank cell loads as 0, so forgetting the price turns the button into a rewarded-video
    // draw.
    fields.Add("itemQuantity", &Param::itemQuantity);
    fields.Add("gachaCount", &Param::gachaCount);
    fields.Add("name", &Param::name);
    fields.Add("description", &Param::description);
    fields.Add("isReleased", &Param::isReleased);
}

// There is no isReleased column, so IsRowShown accepts each of these rows whatever the development
// switch says.
void GachaRarityMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("groupId", &Param::groupId);
    fields.Add("rarity", &Param::rarity);
    // Weights are relative and need no fixed sum: with 90 and 10 in a group, the second rarity
    // comes up once in ten draws.
    fields.Add("weight", &Param::weight);
    fields.Add("note", &Param::note);
}

void GachaRewardMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    // The group column has another name than in GachaMaster, so a group view needs this member as
    // its column.
    fields.Add("gachaGroupId", &Param::gachaGroupId);
    fields.Add("rewardItemType", &Param::rewardItemType);
    fields.Add("rewardItemId", &Param::rewardItemId);
    fields.Add("rewardRarity", &Param::rewardRarity);
    fields.Add("rewardQuantity", &Param::rewardQuantity);
    // Counts only against rewards of the same rarity: 30 out of a sum of 120 is a quarter of that
    // rarity's draws.
    fields.Add("rewardWeight", &Param::rewardWeight);
    fields.Add("battleCharaId", &Param::battleCharaId);
    fields.Add("isReleased", &Param::isReleased);
}

void ExchangeGroupMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("name", &Param::name);
    fields.Add("description", &Param::description);
    fields.Add("battleCharaId", &Param::battleCharaId);
    fields.Add("isReleased", &Param::isReleased);
}

void ExchangeMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("groupId", &Param::groupId);
    fields.Add("srcItemType", &Param::srcItemType);
    fields.Add("srcItemId", &Param::srcItemId);
    fields.Add("srcItemQuantity", &Param::srcItemQuantity);
    fields.Add("destItemType", &Param::destItemType);
    fields.Add("destItemId", &Param::destItemId);
    fields.Add("destItemQuantity", &Param::destItemQuantity);
    fields.Add("limitCount", &Param::limitCount);
    fields.Add("name", &Param::name);
    fields.Add("description", &Param::description);
    fields.Add("battleCharaId", &Param::battleCharaId);
    fields.Add("isReleased", &Param::isReleased);
}

} // namespace Excel
