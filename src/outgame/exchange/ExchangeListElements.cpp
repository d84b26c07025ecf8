/*
 * Fills the rows of the exchange screen: groups that can be selected, and offers that trade an
 * owned item for goods. An offer's goods are shown once during setup, while its payment side is
 * watched, so the icon and the button follow the amount owned. The remaining count has its own
 * method, which setup also uses.
 */
#include "outgame/exchange/ExchangeListElements.h"

#include "content/records/ExchangeData.h"
#include "content/records/RowOrBlank.h"
#include "core/ui/items/ItemIcon.h"
#include "core/ui/items/RewardItemIcon.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void ExchangeGroupListElement::Describe(Fields<ExchangeGroupListElement>& fields)
{
    fields.Require("exchangeGroupName", &ExchangeGroupListElement::exchangeGroupName);
    fields.Require("button", &ExchangeGroupListElement::button);
    fields.Require("selectedObj", &ExchangeGroupListElement::selectedObj);
}

void ExchangeGroupListElement::SetUp(const ExchangeGroupData& data)
{
    exchangeGroupName->SetText(data.Name());
    // A newly filled row starts unselected; whoever chooses a group has to mark it afterwards.
    SetSelected(false);
}

void ExchangeItemListElement::Describe(Fields<ExchangeItemListElement>& fields)
{
    fields.Require("destItemNameText", &ExchangeItemListElement::destItemNameText);
    fields.Require("restCountText", &ExchangeItemListElement::restCountText);
    fields.Require("destRewardItemIcon", &ExchangeItemListElement::destRewardItemIcon);
    fields.Require("srcItemIcon", &ExchangeItemListElement::srcItemIcon);
    fields.Require("exchangeButton", &ExchangeItemListElement::exchangeButton);
    fields.Require("ownedObj", &ExchangeItemListElement::ownedObj);
}

void ExchangeItemListElement::SetUp(const ExchangeData& data)
{
    const ItemData goods = data.DestItemData();
    const std::string& name = RowOrBlank(goods.Master()).name;
    // A spell card is shown by name alone; other goods carry their quantity, as in "name x3".
    destItemNameText->SetText(goods.IsSpellcardItem() ? name : fmt::format("{} x{}", name, goods.quantity));
    ownedObj->SetActive(goods.OwnedSpellData().has_value());
    destRewardItemIcon->SetUp(goods, true, false);
    UpdateRestCount(data);

    const ItemData payment = data.SrcItemData();
    const int price = data.SrcItemQuantity();
    srcItemIcon->SetUpAsUse(payment, price, true);
    // Payment and price are captured by value, so the watcher does not rely on the data reference
    // after SetUp returns. At a price of 30, owning 29 disables the button and owning 30 enables
    // it.
    Watch([payment] { return payment.OwnedItemData().quantity; },
          [this, price](int owned) {
              srcItemIcon->UpdateUseQuantity(owned, price);
              exchangeButton->SetInteractable(owned >= price);
          });
}

// Touches nothing but the count text, so it can be refreshed without repeating SetUp, which would
// start another watcher.
void ExchangeItemListElement::UpdateRestCount(const ExchangeData& data)
{
    restCountText->SetText(fmt::format("あと{}回", data.RestCount()));
}

} // namespace Sorvanta
