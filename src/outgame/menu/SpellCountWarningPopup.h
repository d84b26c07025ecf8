#pragma once

#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

/// Warns that there is no room for another card, before a step that may bring one.
class SpellCountWarningPopup : public PopupBase {
public:
    /// The step runs only if the player chooses to go on; choosing to sell cards gives it up.
    void SetUp(Action onProceedSelected);
    static void Describe(Fields<SpellCountWarningPopup>& fields);

private:
    Ref<Button> proceedButton;
    Ref<Button> sellSpellButton;
};

} // namespace Sorvanta
