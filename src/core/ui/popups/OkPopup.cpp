/*
 * Fills a one-button notice with its title and message, and offers a free function that opens such
 * a notice through the popup manager and sets it up in the same call, with the message put through
 * localization first.
 */
#include "core/ui/popups/OkPopup.h"

#include "core/localization/LocalizationManager.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void OkPopup::Describe(Fields<OkPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("messageText", &OkPopup::messageText);
    fields.Require("titleText", &OkPopup::titleText);
}

void OkPopup::SetUp(std::string_view title, std::string_view message)
{
    titleText->SetText(title);
    messageText->SetText(message);
}

void ShowErrorPopup(std::string_view message)
{
    PopupManager::Instance().Open<OkPopup>()->SetUp("エラー", LocalizationManager::GetLocalizedMessage(message));
}

} // namespace Sorvanta
