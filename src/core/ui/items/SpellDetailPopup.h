/*
 * Declares a popup that only holds the widgets and leaves filling them to SpellSummary.
 */
#pragma once

#include "content/records/SpellData.h"
#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

/// Explains a spell card.
class SpellDetailPopup : public PopupBase {
public:
    void SetUp(const SpellData& data);
    static void Describe(Fields<SpellDetailPopup>& fields);

private:
    Ref<Text> titleText;
    Ref<Image> charaImage;
    Ref<Image> attributeImage;
    Ref<Text> categoryText;
    // Hidden for a card that is no attack; powerText then keeps its former number.
    Ref<GameObject> powerGroupObj;
    Ref<Text> powerText;
    Ref<GameObject> mpGroupObj;
    Ref<Text> mpText;
    Ref<Text> descriptionText;
};

} // namespace Sorvanta
