/*
 * Lets the player settle on a number of exchanges and hands that number to a callback. The slider
 * and the two step buttons write to one shared count through SetCount, which keeps it between 1
 * and the maximum. A single watcher on that count redraws the text, the icons and the buttons, so
 * no input has to refresh the display itself.
 */
#include "outgame/exchange/ExchangePopup.h"

#include "core/define/Saturating.h"
#include "core/ui/items/ItemIcon.h"
#include "outgame/exchange/ExchangeShop.h"
#include "platform/data/Fields.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

// Given to both step buttons, so that plus and minus react at the same rate.
constexpr int stepThrottleFrames = 5;

} // namespace

// Nothing else in this class fills these Refs, and SetUp uses them unchecked, so a new Ref needs
// its line here.
void ExchangePopup::Describe(Fields<ExchangePopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("destItemIcon", &ExchangePopup::destItemIcon);
    fields.Require("srcItemIcon", &ExchangePopup::srcItemIcon);
    fields.Require("quantitySlider", &ExchangePopup::quantitySlider);
    fields.Require("minusButton", &ExchangePopup::minusButton);
    fields.Require("plusButton", &ExchangePopup::plusButton);
    fields.Require("quantityText", &ExchangePopup::quantityText);
    fields.Require("exchangeButton", &ExchangePopup::exchangeButton);
}

void ExchangePopup::SetUp(const ExchangeData& exchangeData, std::function<void(int)> onExchanged)
{
    destItemIcon->SetUpAsNormal(exchangeData.DestItemData(), true, true);
    srcItemIcon->SetUpAsUse(exchangeData.SrcItemData(), exchangeData.SrcItemQuantity(), true);
    // Never below 1, because std::clamp in SetCount needs an upper bound that is not under its
    // lower one. An offer that cannot be paid thus shows 1/1, and TakeOffer turns it down.
    maxCount = std::max(ExchangeShop::AffordableCount(exchangeData), 1);
    quantitySlider->SetMaxValue(static_cast<float>(maxCount));

    // The offer is captured by copy, since the watcher runs on after the caller's reference may
    // have ended.
    Watch([this] { return exchangeCount; }, [this, exchangeData](int) { ShowCount(exchangeData); });
    // The slider gives fractions: 3.7 becomes 3, and anything under 1 is raised to 1 by SetCount.
    Listen(quantitySlider->Values(), [this](float value) { SetCount(SaturatingFloor(value)); });
    Listen(Clicks(plusButton, stepThrottleFrames), [this] { SetCount(exchangeCount + 1); });
    Listen(Clicks(minusButton, stepThrottleFrames), [this] { SetCount(exchangeCount - 1); });
    OnClick(exchangeButton, [this, onExchanged] {
        onExchanged(exchangeCount);
        Hide();
    });
}

// With a count of 3, a price of 20 and 5 goods for each exchange, the icons show 60 and 15. At a
// maximum of 1 both step buttons are disabled.
void ExchangePopup::ShowCount(const ExchangeData& offer)
{
    quantityText->SetText(fmt::format("{}/{}", exchangeCount, maxCount));
    srcItemIcon->UpdateUseQuantity(offer.SrcItemData(), SaturatingMultiply(exchangeCount, offer.SrcItemQuantity()));
    destItemIcon->UpdateNormalQuantity(SaturatingMultiply(exchangeCount, offer.DestItemQuantity()));
    plusButton->SetInteractable(exchangeCount < maxCount);
    minusButton->SetInteractable(exchangeCount > 1);
}

} // namespace Sorvanta
