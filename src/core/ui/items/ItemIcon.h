#pragma once

#include "content/records/ItemData.h"
#include "core/ui/View.h"

namespace Sorvanta {

class Ticker;

/// An item with its picture, name, rarity and quantity. It may be set up again and again.
class ItemIcon : public View {
public:
    /// A card that was turned into another item shows both, with the quantity of what it became.
    void SetUpAsNormal(const ItemData& itemData, bool showQuantity, bool showDetailPopup);
    /// As a cost: how many are owned over how many are required.
    void SetUpAsUse(const ItemData& itemData, int requiredQuantity, bool showDetailPopup);
    static void Describe(Fields<ItemIcon>& fields);

    void UpdateUseQuantity(const ItemData& itemData, int requiredQuantity);
    void UpdateUseQuantity(int ownedQuantity, int requiredQuantity);
    void UpdateNormalQuantity(const ItemData& itemData) { UpdateNormalQuantity(itemData.quantity); }
    void UpdateNormalQuantity(int quantity);

private:
    void OnCreate() override;
    void FitUseQuantityPlate();
    /// Drops what belonged to the last item, and shows the picture, rarity and name of `shown`.
    void ShowItem(const ItemData& shown, bool isConverted);
    void LoadPicture(const ItemData& item, Image& image);
    void OpenDetails() const;

    Ref<Text> rarityText;
    Ref<Ticker> itemNameTicker;
    Ref<Image> iconImage;
    Ref<Button> button;
    Ref<Image> rarityFrameImage;
    Ref<Text> normalQuantityText;
    Ref<Text> useQuantityText;
    Ref<GameObject> convertedGroupObj;
    Ref<Image> orgItemIconImage;
    Ref<Image> convertedItemIconImage;

    /// The widest that the figures' plate may grow, and the size of its figures when they fit it.
    float useQuantityRoom = 0;
    float useQuantityFontSize = 0;
    /// What a long press explains, if it may.
    std::optional<ItemData> detailItem;
    DisposableSet pictureLoads;
};

} // namespace Sorvanta
