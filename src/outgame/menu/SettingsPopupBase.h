#pragma once

#include "core/ui/popups/PopupBase.h"

namespace CommonLibrary {
struct SettingInfo;
}

namespace Sorvanta {

/// A popup whose settings take effect at once and are saved when it closes.
class SettingsPopupBase : public PopupBase {
public:
    /// Saves the settings, if the player changed any.
    void Hide(Action onCompleted = {}) override;

protected:
    static const SettingInfo& Settings();
    /// The settings to write to; the popup counts as changed from then on.
    SettingInfo& ChangeSettings();

private:
    bool isValueChanged = false;
};

} // namespace Sorvanta
