/*
 * Shows an item in one of two modes: plain, with its quantity, or as a cost, with owned over
 * required. Both modes go through ShowItem, which drops the former item's picture loads before
 * starting new ones, so an icon can be reused. The long press is bound once in OnCreate and looks
 * up detailItem when it fires, so setting up again only has to replace that value. OnCreate also
 * measures the cost plate, which must happen before any cost is shown.
 */
#include "core/ui/items/ItemIcon.h"

#include "content/loading/CommonResourceManager.h"
#include "core/audio/SoundEffectManager.h"
#include "core/define/TextExtensions.h"
#include "core/ui/Ticker.h"
#include "core/ui/items/IconParts.h"
#include "core/ui/items/ItemDetailPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta {

using IntExtensions::ToTTString;

namespace {

/// How far the owned/required figures keep from either end of their plate.
constexpr float useQuantityInset = 6;
/// How far figures that are too long at their smallest size may condense, as a share of their width, before they
/// would read as squashed.
constexpr float narrowestUseQuantity = 0.8f;

} // namespace

void ItemIcon::Describe(Fields<ItemIcon>& fields)
{
    fields.Require("rarityText", &ItemIcon::rarityText);
    fields.Require("itemNameTicker", &ItemIcon::itemNameTicker);
    fields.Require("iconImage", &ItemIcon::iconImage);
    fields.Require("button", &ItemIcon::button);
    fields.Require("rarityFrameImage", &ItemIcon::rarityFrameImage);
    fields.Require("normalQuantityText", &ItemIcon::normalQuantityText);
    fields.Require("useQuantityText", &ItemIcon::useQuantityText);
    fields.Require("convertedGroupObj", &ItemIcon::convertedGroupObj);
    fields.Require("orgItemIconImage", &ItemIcon::orgItemIconImage);
    fields.Require("convertedItemIconImage", &ItemIcon::convertedItemIconImage);
}

void ItemIcon::SetUpAsNormal(const ItemData& itemData, bool showQuantity, bool showDetailPopup)
{
    const auto converted = itemData.IsSpellConvertedToItem() ? itemData.SpellConvertedItem() : std::nullopt;
    const ItemData& shown = converted ? *converted : itemData;
    // Comes before the two loads below, because it clears pictureLoads and would give them up.
    ShowItem(shown, converted.has_value());
    if (converted) {
        LoadPicture(itemData, *orgItemIconImage);
        LoadPicture(*converted, *convertedItemIconImage);
    }
    // This call also activates the text, so showQuantity has to be applied after it.
    UpdateNormalQuantity(shown);
    normalQuantityText->Object().SetActive(showQuantity);
    useQuantityText->Object().SetActive(false);
    // Keeps the item as it was passed, not what it became, so that the details can still explain
    // the conversion.
    detailItem = showDetailPopup ? std::optional(itemData) : std::nullopt;
}

void ItemIcon::SetUpAsUse(const ItemData& itemData, int requiredQuantity, bool showDetailPopup)
{
    ShowItem(itemData, false);
    UpdateUseQuantity(itemData, requiredQuantity);
    normalQuantityText->Object().SetActive(false);
    detailItem = showDetailPopup ? std::optional(itemData) : std::nullopt;
}

void ItemIcon::UpdateUseQuantity(const ItemData& itemData, int requiredQuantity)
{
    UpdateUseQuantity(itemData.OwnedItemData().quantity, requiredQuantity);
}

void ItemIcon::UpdateUseQuantity(int ownedQuantity, int requiredQuantity)
{
    const TextColorInfo& colors = CommonResourceManager::Instance().textColorInfo;
    const std::string owned = ToTTString(ownedQuantity);
    // A requirement of zero or less reads as "5/--" for 5 owned.
    const std::string required = requiredQuantity > 0 ? ToTTString(requiredQuantity) : "--";
    useQuantityText->Object().SetActive(true);
    useQuantityText->SetText(owned + "/" + required);
    FitUseQuantityPlate();
    // Owning exactly the required number is enough: 5 of 5 is normal, 4 of 5 is a shortage.
    useQuantityText->gradient = ownedQuantity < requiredQuantity ? colors.shortageTextColor : colors.normalTextColor;
}

void ItemIcon::UpdateNormalQuantity(int quantity)
{
    normalQuantityText->Object().SetActive(true);
    normalQuantityText->SetText(ToTTString(quantity));
}

void ItemIcon::OnCreate()
{
    // Taken once from the template, because FitUseQuantityPlate overwrites both; measuring later
    // would start from a plate or a font that has already shrunk.
    useQuantityRoom = useQuantityText->Object().Size().x;
    useQuantityFontSize = useQuantityText->fontSize;
    OnLongPress(button, [this] { OpenDetails(); });
}

// The figures keep to one line. Their plate is as wide as they are, up to the width that the template gives it, and
// figures too long for that shrink to fit it, as far as the text's smallest size, and then condense, plate and all.
void ItemIcon::FitUseQuantityPlate()
{
    Text& figures = *useQuantityText;
    const float room = useQuantityRoom - 2 * useQuantityInset;
    // Starts again from the full size, so that short figures recover after long ones.
    figures.fontSize = useQuantityFontSize;
    // With a 100 wide plate the room is 88. Figures 110 wide at size 20 go to 20 * 88 / 110 = 16,
    // or to 18 if that is the smallest size.
    if (const float natural = figures.PreferredSize().x; natural > room)
        figures.fontSize = std::max(figures.minFontSize, useQuantityFontSize * room / natural);
    // Measured again, since the font may have changed. At size 18 the same figures are about 99
    // wide.
    const float natural = figures.PreferredSize().x;
    // 88 / 99 gives about 0.89. Figures that fit would give more than 1 and are held at 1, so they
    // are never stretched.
    const float condensed = std::clamp(room / natural, narrowestUseQuantity, 1.0f);
    figures.Object().SetLocalScale({condensed, 1, 1});
    // The scale applies to the plate as well, so room and insets are divided by it: 99 + 12 / 0.89
    // is about 112.5, which appears as 100 once scaled.
    const float width = std::min(natural, room / condensed) + 2 * useQuantityInset / condensed;
    figures.Object().SetSize({width, figures.Object().Size().y});
}

void ItemIcon::ShowItem(const ItemData& shown, bool isConverted)
{
    // Gives up loads still under way, or the last item's picture could arrive late and replace the
    // new one.
    pictureLoads.Clear();
    convertedGroupObj->SetActive(isConverted);
    iconImage->Object().SetActive(!isConverted);
    LoadPicture(shown, *iconImage);
    const auto* row = shown.Master();
    ShowRarity(row ? row->rarity : 0, *rarityText, *rarityFrameImage);
    itemNameTicker->SetUp(row ? row->name : "");
}

void ItemIcon::LoadPicture(const ItemData& item, Image& image)
{
    // Without a picture to load, the sprite is emptied so that a reused icon doesn't keep the last
    // item's.
    if (item.ResourceName().empty())
        image.sprite = nullptr;
    else
        ShowItemPicture(item, image).AddTo(pictureLoads);
}

void ItemIcon::OpenDetails() const
{
    if (!detailItem)
        return;
    PopupManager::Instance().Open<ItemDetailPopup>()->SetUp(*detailItem);
    SoundEffectManager::Instance().PlayDetailedButtonSound();
}

} // namespace Sorvanta
