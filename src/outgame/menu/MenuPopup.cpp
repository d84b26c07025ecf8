/*
 * Connects each button of the menu to the popup, service or web page that it opens. Most of them
 * go through the shared Open helper, and the rest have handlers of their own because they need an
 * argument or do not open a popup class directly.
 */
#include "outgame/menu/MenuPopup.h"

#include "core/define/DefineDeployment.h"
#include "core/services/ReviewManager.h"
#include "core/services/cloud/BackupPopup.h"
#include "core/ui/help/HelpPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/menu/BgmPopup.h"
#include "outgame/menu/SettingsPopups.h"
#include "outgame/menu/SpellSettingsPopup.h"
#include "platform/data/Fields.h"

namespace Sorvanta {
namespace {

// This fits popups whose SetUp can be called without arguments. Each instance is a plain function,
// so it can be passed as a click handler without a lambda around it.
template <class Popup>
void Open()
{
    PopupManager::Instance().Open<Popup>()->SetUp();
}

} // namespace

void MenuPopup::Describe(Fields<MenuPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("soundSettingsButton", &MenuPopup::soundSettingsButton);
    fields.Require("questSettingsButton", &MenuPopup::questSettingsButton);
    fields.Require("spellSettingsButton", &MenuPopup::spellSettingsButton);
    fields.Require("graphicSettingsButton", &MenuPopup::graphicSettingsButton);
    fields.Require("helpButton", &MenuPopup::helpButton);
    fields.Require("bgmButton", &MenuPopup::bgmButton);
    fields.Require("backupButton", &MenuPopup::backupButton);
    fields.Require("reviewButton", &MenuPopup::reviewButton);
    fields.Require("websiteButton", &MenuPopup::websiteButton);
}

void MenuPopup::SetUp()
{
    OnClick(soundSettingsButton, Open<SoundSettingsPopup>);
    OnClick(questSettingsButton, Open<QuestSettingsPopup>);
    OnClick(spellSettingsButton, Open<SpellSettingsPopup>);
    OnClick(graphicSettingsButton, Open<GraphicSettingsPopup>);
    // HelpPopup has to be told which help to show, so it cannot use the helper above. From this
    // menu it opens on the battle help.
    OnClick(helpButton, [] { PopupManager::Instance().Open<HelpPopup>()->SetUp(HelpType::Battle); });
    OnClick(bgmButton, Open<BgmPopup>);
    OnClick(backupButton, Open<BackupPopup>);
    OnClick(reviewButton, [] { ReviewManager::Instance().ShowReviewPopup(); });
    // The address is asked for at the moment of the tap, not when the menu is set up.
    OnClick(websiteButton, [] { OpenWebPage(Define::LANDINGPAGE_URL()); });
}

} // namespace Sorvanta
