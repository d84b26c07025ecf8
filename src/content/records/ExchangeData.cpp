/*
 * Joins exchange offers to the player's stock and past exchanges. An offer holds its id and a
 * pointer to its row, while stock and exchange counts are read from GameManager at each call, so
 * they stay current. A group builds its offers once, in its constructor.
 */
#include "content/records/ExchangeData.h"

#include "content/master/MasterDataManager.h"
#include "content/records/RowOrBlank.h"
#include "core/define/Saturating.h"
#include "core/state/FindRecord.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

ExchangeData::ExchangeData(int exchangeId)
    : id(exchangeId), master(MasterDataManager::Instance().GetExchangeById(exchangeId))
{
}

ItemData ExchangeData::DestItemData() const
{
    const auto& row = RowOrBlank(master);
    return {row.destItemType, row.destItemId, row.destItemQuantity};
}

ItemData ExchangeData::SrcItemData() const
{
    const auto& row = RowOrBlank(master);
    return ItemData::WithOwnedQuantity(row.srcItemType, row.srcItemId);
}

int ExchangeData::SrcItemQuantity() const
{
    return RowOrBlank(master).srcItemQuantity;
}

int ExchangeData::DestItemQuantity() const
{
    return RowOrBlank(master).destItemQuantity;
}

int ExchangeData::ExchangeLimit() const
{
    return RowOrBlank(master).limitCount;
}

int ExchangeData::ExchangedCount() const
{
    // The search uses the stored id, not the row, so the count is found even for an offer whose
    // row is gone.
    const auto* record =
        FindRecord(GameManager::Instance().ExchangedCountDataList(), &ExchangedCountData::exchangeId, id);
    return record ? record->count : 0;
}

int ExchangeData::RestCount() const
{
    // A count above the limit gives 0: limit 5 with 7 exchanges is -2, raised to 0.
    return std::max(SaturatingSubtract(ExchangeLimit(), ExchangedCount()), 0);
}

ExchangeGroupData::ExchangeGroupData(int id) : id(id), master(MasterDataManager::Instance().GetExchangeGroupById(id))
{
    // Each offer keeps the address of its row, so the loop must bind by reference; a copy would
    // leave the pointer dangling.
    for (const auto& row : MasterDataManager::Instance().GetExchangesByGroupId(id))
        exchangeList.emplace_back(row);
}

const std::string& ExchangeGroupData::Name() const
{
    return RowOrBlank(master).name;
}

} // namespace Sorvanta
