#pragma once

#include "content/records/ItemData.h"
#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

class ItemIcon;
class SpellIcon;

/// Explains an item, and for a card that was turned into one, the card and the reason.
class ItemDetailPopup : public PopupBase {
public:
    void SetUp(const ItemData& data);
    static void Describe(Fields<ItemDetailPopup>& fields);

private:
    void ShowInfo(const ItemData& item);

    Ref<Text> titleText;
    Ref<ItemIcon> itemIcon;
    Ref<Text> descriptionText;
    Ref<GameObject> orgItemGroupObj;
    Ref<SpellIcon> orgSpellIcon;
    Ref<Text> convertedReasonText;
};

} // namespace Sorvanta
