/*
 * Offers two ways out of the warning: go on with the caller's step, or open the selling screen
 * instead. Both end by hiding the popup.
 */
#include "outgame/menu/SpellCountWarningPopup.h"

#include "core/ui/popups/PopupManager.h"
#include "outgame/menu/SellSpellPopup.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void SpellCountWarningPopup::Describe(Fields<SpellCountWarningPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("proceedButton", &SpellCountWarningPopup::proceedButton);
    fields.Require("sellSpellButton", &SpellCountWarningPopup::sellSpellButton);
}

void SpellCountWarningPopup::SetUp(Action onProceedSelected)
{
    OnClick(proceedButton, [this, onProceedSelected = std::move(onProceedSelected)] {
        Call(onProceedSelected);
        Hide();
    });
    OnClick(sellSpellButton, [this] {
        // The selling popup needs its own `SetUp` straight after opening, as that loads its cards
        // and connects its buttons.
        PopupManager::Instance().Open<SellSpellPopup>()->SetUp();
        Hide();
    });
}

} // namespace Sorvanta
