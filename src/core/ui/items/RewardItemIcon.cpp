/*
 * Chooses between two icons that both sit in the template, showing one and hiding the other.
 */
#include "core/ui/items/RewardItemIcon.h"

#include "core/ui/items/ItemIcon.h"
#include "core/ui/items/SpellIcon.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void RewardItemIcon::Describe(Fields<RewardItemIcon>& fields)
{
    fields.Require("itemIcon", &RewardItemIcon::itemIcon);
    fields.Require("spellIcon", &RewardItemIcon::spellIcon);
    fields.Require("rareObj", &RewardItemIcon::rareObj);
}

void RewardItemIcon::SetUp(const ItemData& itemData, bool showDetailPopup, bool isRare)
{
    // A converted card goes to the item icon, which can show both the card and what it became.
    const bool isCard = itemData.IsSpellcardItem() && !itemData.IsSpellConvertedToItem();
    spellIcon->Object().SetActive(isCard);
    itemIcon->Object().SetActive(!isCard);
    // The spell icon shows power and MP; the item icon shows its quantity.
    if (isCard)
        spellIcon->SetUp(SpellData(itemData.id), showDetailPopup, true);
    else
        itemIcon->SetUpAsNormal(itemData, true, showDetailPopup);
    rareObj->SetActive(isRare);
}

} // namespace Sorvanta
