/*
 * Resolves an item's type and id to its table row and to the player's stock, and works out what a
 * card converts into. Row lookups happen on first use and are cached in the object, while stock is
 * asked of GameManager each time.
 */
#include "content/records/ItemData.h"

#include "content/master/MasterDataManager.h"
#include "core/define/Saturating.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

ItemData ItemData::WithOwnedQuantity(ItemType type, int id)
{
    return {type, id, GameManager::Instance().GetOwnedItemQuantity(type, id)};
}

ItemData ItemData::FromTypeId(int typeId)
{
    // Type 3 with id 2015 packs to 3002015, and the division and remainder give back 3 and 2015.
    // This holds only for ids from 0 to 999999.
    return {static_cast<ItemType>(typeId / typeMultiValue), typeId % typeMultiValue};
}

int ItemData::TypeId() const
{
    // The product is taken in 64 bits because a type above 2147 would overflow an int.
    return Saturate(id + static_cast<int64_t>(type) * typeMultiValue);
}

void ItemData::AddQuantity(int amount)
{
    quantity = SaturatingAdd(quantity, amount);
}

const Excel::ItemMaster::Param* ItemData::Master() const
{
    // A found row is kept even if type or id changes afterwards, so set both before the first
    // call. A failed lookup is repeated at the next call.
    if (!master)
        master = MasterDataManager::Instance().GetItemById(type, id);
    return master;
}

std::string_view ItemData::ResourceName() const
{
    return Master() ? std::string_view(Master()->resourceName) : std::string_view();
}

OwnedItemData ItemData::OwnedItemData() const
{
    return {id, type, GameManager::Instance().GetOwnedItemQuantity(type, id)};
}

const Excel::SpellcardMaster::Param* ItemData::SpellcardMaster() const
{
    if (!IsSpellcardItem())
        return nullptr;
    if (!spellcardMaster)
        spellcardMaster = MasterDataManager::Instance().GetSpellCardById(id);
    return spellcardMaster;
}

std::optional<OwnedSpellData> ItemData::OwnedSpellData() const
{
    return IsSpellcardItem() ? GameManager::Instance().FindOwnedSpell(id) : std::nullopt;
}

std::optional<ItemData> ItemData::SpellConvertedItem() const
{
    if (!IsSpellcardItem())
        return std::nullopt;
    // A card without a row is converted as rarity 0.
    const int rarity = SpellcardMaster() ? SpellcardMaster()->rarity : 0;
    return ItemData(Define::SPELL_CONVERT_ITEM_TYPE, Define::SPELL_CONVERT_ITEM_ID,
                    Define::GetSpellConvertItemQuantity(rarity));
}

bool ItemData::IsSpellConvertedToItem() const
{
    return IsOverSpellLimitCount() || IsAlreadyOwned() || addItemResult == AddItemResult::SpellToItemAuto;
}

} // namespace Sorvanta
