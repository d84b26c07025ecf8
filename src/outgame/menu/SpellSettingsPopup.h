#pragma once

#include "outgame/menu/SettingsPopupBase.h"

namespace Sorvanta {

/// Sets the rarity up to which new cards are sold as they arrive.
class SpellSettingsPopup : public SettingsPopupBase {
public:
    void SetUp();
    void UpdateAutoDisposeCurrentText();
    static void Describe(Fields<SpellSettingsPopup>& fields);

private:
    void SwitchAutoDispose();

    Ref<Text> autoDisposeCurrentText;
    Ref<Button> autoDisposeSwitchButton;
};

} // namespace Sorvanta
