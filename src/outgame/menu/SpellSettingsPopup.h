#pragma once

#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

/// Sets the rarity up to which new cards are sold as they arrive.
class SpellSettingsPopup : public PopupBase {
public:
    void SetUp();
    void UpdateAutoDisposeCurrentText();
    /// Saves the setting, if it was changed.
    void Hide(Action onCompleted = {}) override;
    static void Describe(Fields<SpellSettingsPopup>& fields);

private:
    void SwitchAutoDispose();

    Ref<Text> autoDisposeCurrentText;
    Ref<Button> autoDisposeSwitchButton;

    bool isValueChanged = false;
};

} // namespace Sorvanta
