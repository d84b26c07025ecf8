#pragma once

#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

/// Leads from home to the settings and the services. It stays open beneath what it opens.
class MenuPopup : public PopupBase {
public:
    void SetUp();
    static void Describe(Fields<MenuPopup>& fields);

private:
    Ref<Button> soundSettingsButton;
    Ref<Button> questSettingsButton;
    Ref<Button> spellSettingsButton;
    Ref<Button> graphicSettingsButton;
    Ref<Button> helpButton;
    Ref<Button> bgmButton;
    Ref<Button> backupButton;
    Ref<Button> reviewButton;
    Ref<Button> websiteButton;
};

} // namespace Sorvanta
