#pragma once

#include "content/records/SpellData.h"
#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

class ItemIcon;

/// Shows what a sale would bring, and asks whether to make it.
class SellSpellConfirmPopup : public PopupBase {
public:
    /// `onSold` makes the sale; it runs only if the player agrees.
    void SetUp(const std::vector<SpellData>& spellDatas, Action onSold);
    static void Describe(Fields<SellSpellConfirmPopup>& fields);

private:
    Ref<Text> messageText;
    Ref<ItemIcon> itemIcon;
    Ref<Button> sellButton;
};

} // namespace Sorvanta
