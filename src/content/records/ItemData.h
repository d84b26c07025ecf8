#pragma once

#include "content/master/BattleTables.h"
#include "content/master/ShopTables.h"
#include "core/state/ProgressRecords.h"

#include <optional>
#include <string_view>

namespace Sorvanta {

/// An amount of one item, card or track: a reward, a price or a stock figure.
class ItemData {
public:
    /// The multiplier that packs type and id into one key.
    static constexpr int typeMultiValue = 1'000'000;

    ItemData() = default;
    ItemData(ItemType type, int id, int quantity = 0) : type(type), id(id), quantity(quantity) {}
    /// A flag would pass for a quantity of 1: use `WithOwnedQuantity`.
    ItemData(ItemType type, int id, bool) = delete;
    /// The item with the player's present stock as its quantity.
    static ItemData WithOwnedQuantity(ItemType type, int id);
    /// The inverse of `TypeId`.
    static ItemData FromTypeId(int typeId);
    /// The same amount of the same item, as it was before it was granted.
    ItemData WithoutAddItemResult() const { return {type, id, quantity}; }

    ItemType type = ItemType::None;
    /// The id within the type; for a card, the card's id.
    int id = 0;
    int quantity = 0;
    /// What became of the item when it was granted.
    AddItemResult addItemResult = AddItemResult::None;

    /// One key that tells this kind of item from every other.
    int TypeId() const;
    void SetAddItemResult(AddItemResult result) { addItemResult = result; }
    void AddQuantity(int amount);

    /// Null without a released row.
    const Excel::ItemMaster::Param* Master() const;
    /// The name of the icon; empty without a row.
    std::string_view ResourceName() const;
    /// The player's stock as it is now, with quantity 0 for an item never held.
    Sorvanta::OwnedItemData OwnedItemData() const;

    bool IsSpellcardItem() const { return type == ItemType::Spellcard; }
    /// Null for anything but a released card.
    const Excel::SpellcardMaster::Param* SpellcardMaster() const;
    /// The player's copy of the card; none for anything but an owned card.
    std::optional<Sorvanta::OwnedSpellData> OwnedSpellData() const;
    /// What the card turns into when it cannot be kept; none for anything but a card.
    std::optional<ItemData> SpellConvertedItem() const;

    bool IsSpellConvertedToItem() const;
    bool IsOverSpellLimitCount() const { return addItemResult == AddItemResult::SpellToItemOverLimit; }
    bool IsAlreadyOwned() const { return addItemResult == AddItemResult::SpellToItemDoubled; }

private:
    mutable const Excel::ItemMaster::Param* master = nullptr;
    mutable const Excel::SpellcardMaster::Param* spellcardMaster = nullptr;
};

} // namespace Sorvanta
