/*
 * Declares a dialog that asks for confirmation: the caller opens it, then passes the texts and the
 * action for the OK button through one of two SetUp overloads, of which only the longer takes
 * captions for the buttons.
 */
#pragma once

#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

/// A question with two buttons. Cancelling only hides it.
class OkCancelPopup : public PopupBase {
public:
    void SetUp(std::string_view title, std::string_view message, Action onOKButtonClicked, bool hideAutomatically);
    void SetUp(std::string_view title, std::string_view message, std::string_view okString,
               std::string_view cancelString, Action onOKButtonClicked, bool hideAutomatically);
    static void Describe(Fields<OkCancelPopup>& fields);

private:
    Ref<Button> okButton;
    Ref<Text> titleText;
    Ref<Text> okButtonText;
    Ref<Text> cancelButtonText;
    Ref<Text> messageText;
};

} // namespace Sorvanta
