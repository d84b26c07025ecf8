#pragma once

#include "core/ui/popups/PopupBase.h"

namespace Platform {
class Slider;
}

namespace Sorvanta {

class ExchangeData;
class ItemIcon;

/// Asks how many times an offer is to be taken. The exchange itself is the caller's.
class ExchangePopup : public PopupBase {
public:
    void SetUp(const ExchangeData& exchangeData, std::function<void(int count)> onExchanged);
    static void Describe(Fields<ExchangePopup>& fields);

private:
    void SetCount(int count) { exchangeCount = std::clamp(count, 1, maxCount); }
    void ShowCount(const ExchangeData& offer);

    Ref<ItemIcon> destItemIcon;
    Ref<ItemIcon> srcItemIcon;
    Ref<Slider> quantitySlider;
    Ref<Button> minusButton;
    Ref<Button> plusButton;
    Ref<Text> quantityText;
    Ref<Button> exchangeButton;

    int exchangeCount = 1;
    int maxCount = 1;
};

} // namespace Sorvanta
