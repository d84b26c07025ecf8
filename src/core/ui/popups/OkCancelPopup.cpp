/*
 * Asks a question and runs the given action when OK is clicked. Only the OK button is wired here.
 * The shorter SetUp leaves both button labels as they stand, and the longer one sets them and then
 * passes on to it.
 */
#include "core/ui/popups/OkCancelPopup.h"

#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void OkCancelPopup::Describe(Fields<OkCancelPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("okButton", &OkCancelPopup::okButton);
    fields.Require("titleText", &OkCancelPopup::titleText);
    fields.Require("okButtonText", &OkCancelPopup::okButtonText);
    fields.Require("cancelButtonText", &OkCancelPopup::cancelButtonText);
    fields.Require("messageText", &OkCancelPopup::messageText);
}

void OkCancelPopup::SetUp(std::string_view title, std::string_view message, Action onOKButtonClicked,
                          bool hideAutomatically)
{
    titleText->SetText(title);
    messageText->SetText(message);
    // The dialog throttle keeps a quick second click from running the action twice.
    OnDialogClick(okButton, [this, onOk = std::move(onOKButtonClicked), hideAutomatically] {
        // The action runs while the popup is still open. With hideAutomatically false, closing it
        // is left to the caller.
        Call(onOk);
        if (hideAutomatically)
            Hide();
    });
}

void OkCancelPopup::SetUp(std::string_view title, std::string_view message, std::string_view okString,
                          std::string_view cancelString, Action onOKButtonClicked, bool hideAutomatically)
{
    okButtonText->SetText(okString);
    cancelButtonText->SetText(cancelString);
    SetUp(title, message, std::move(onOKButtonClicked), hideAutomatically);
}

} // namespace Sorvanta
