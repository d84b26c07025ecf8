/*
 * Shows an item's name, icon and description, and for a converted card also the card it was and
 * why. The main part describes what the card became, while the original group is shown only after
 * a conversion.
 */
#include "core/ui/items/ItemDetailPopup.h"

#include "content/records/RowOrBlank.h"
#include "core/define/Define.h"
#include "core/ui/items/ItemIcon.h"
#include "core/ui/items/SpellIcon.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void ItemDetailPopup::Describe(Fields<ItemDetailPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("titleText", &ItemDetailPopup::titleText);
    fields.Require("itemIcon", &ItemDetailPopup::itemIcon);
    fields.Require("descriptionText", &ItemDetailPopup::descriptionText);
    fields.Require("orgItemGroupObj", &ItemDetailPopup::orgItemGroupObj);
    fields.Require("orgSpellIcon", &ItemDetailPopup::orgSpellIcon);
    fields.Require("convertedReasonText", &ItemDetailPopup::convertedReasonText);
}

void ItemDetailPopup::SetUp(const ItemData& data)
{
    const auto converted = data.IsSpellConvertedToItem() ? data.SpellConvertedItem() : std::nullopt;
    orgItemGroupObj->SetActive(converted.has_value());
    ShowInfo(converted.value_or(data));
    if (converted) {
        // The data still carries the card's own id and the reason, which is why both are read from
        // it and not from the converted item.
        orgSpellIcon->SetUp(SpellData(data.id), true, true);
        convertedReasonText->SetText(Define::GetAddItemFailedReason(data.addItemResult));
    }
}

void ItemDetailPopup::ShowInfo(const ItemData& item)
{
    const auto& row = RowOrBlank(item.Master());
    titleText->SetText(row.name);
    // No quantity, and no details on a long press, so the icon inside this popup can't open
    // another one like it.
    itemIcon->SetUpAsNormal(item, false, false);
    descriptionText->SetText(row.text);
}

} // namespace Sorvanta
