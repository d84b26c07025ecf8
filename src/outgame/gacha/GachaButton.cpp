/*
 * Sets up one draw button in one of two forms: a free draw that waits for its cool-down, or a paid
 * one that follows the player's stock. SetUp picks the form by IsMovieAd and starts the matching
 * watch, which from then on keeps the button up to date.
 */
#include "outgame/gacha/GachaButton.h"

#include "content/loading/CommonResourceManager.h"
#include "core/define/TextExtensions.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/CoolDown.h"
#include "core/ui/items/IconParts.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

using IntExtensions::ToTTString;

void GachaButton::Describe(Fields<GachaButton>& fields)
{
    fields.Require("button", &GachaButton::button);
    fields.Require("gachaCountText", &GachaButton::gachaCountText);
    fields.Require("requiredItemGroupObj", &GachaButton::requiredItemGroupObj);
    fields.Require("requiredItemIconImage", &GachaButton::requiredItemIconImage);
    fields.Require("requiredQuantityText", &GachaButton::requiredQuantityText);
    fields.Require("freeGachaGroupObj", &GachaButton::freeGachaGroupObj);
    fields.Require("freeGachaRestTimeText", &GachaButton::freeGachaRestTimeText);
}

void GachaButton::SetUp(const GachaData& data)
{
    gachaCountText->SetText(LocalizationManager::GetLocalizedStringOr("Gacha", data.Name()));
    // The two groups get opposite flags, so exactly one of them is shown.
    requiredItemGroupObj->SetActive(!data.IsMovieAd());
    freeGachaGroupObj->SetActive(data.IsMovieAd());
    if (data.IsMovieAd())
        WatchCoolDown(*button, *freeGachaRestTimeText, &PlayerInfo::nextFreeGachaValidTime);
    else
        WatchPrice(data.RequiredItem(), data.RequiredQuantity());
}

void GachaButton::WatchPrice(const ItemData& item, int price)
{
    ShowItemPicture(item, *requiredItemIconImage);
    const auto showStock = [this, price](int owned) {
        if (owned < price)
            requiredQuantityText->gradient = CommonResourceManager::Instance().textColorInfo.shortageTextColor;
        requiredQuantityText->SetText(ToTTString(owned) + "/" + ToTTString(price));
        // Holding exactly the price is enough: with a price of 5, a stock of 5 enables the button
        // and 4 disables it.
        button->SetInteractable(owned >= price);
    };
    // The item is captured by copy, as SetUp may pass a temporary, and its stock is looked up
    // again at each reading.
    Watch([item] { return item.OwnedItemData().quantity; }, showStock);
}

} // namespace Sorvanta
