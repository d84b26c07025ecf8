#pragma once

#include "content/records/ItemData.h"

#include <string>
#include <vector>

namespace Sorvanta {

/// One offer of the exchange shop.
class ExchangeData {
public:
    ExchangeData() = default;
    explicit ExchangeData(int exchangeId);
    explicit ExchangeData(const Excel::ExchangeMaster::Param& master) : id(master.id), master(&master) {}

    /// Null for a saved offer whose row is gone: leave such an offer out of the shop.
    const Excel::ExchangeMaster::Param* Master() const { return master; }
    int Id() const { return id; }

    /// What one exchange gives.
    ItemData DestItemData() const;
    /// What the player pays with; its quantity is the player's present stock.
    ItemData SrcItemData() const;
    int SrcItemQuantity() const;
    int DestItemQuantity() const;

    int ExchangeLimit() const;
    int ExchangedCount() const;
    /// How often the offer can still be taken; never below 0.
    int RestCount() const;

private:
    int id = 0;
    const Excel::ExchangeMaster::Param* master = nullptr;
};

/// An exchange group with all its released offers.
class ExchangeGroupData {
public:
    ExchangeGroupData() = default;
    explicit ExchangeGroupData(int id);

    std::vector<ExchangeData> exchangeList;

    /// Null without a released row; the name is then empty.
    const Excel::ExchangeGroupMaster::Param* Master() const { return master; }
    int Id() const { return id; }
    const std::string& Name() const;

private:
    int id = 0;
    const Excel::ExchangeGroupMaster::Param* master = nullptr;
};

} // namespace Sorvanta
