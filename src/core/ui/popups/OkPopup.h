#pragma once

#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

/// A notice with one button.
class OkPopup : public PopupBase {
public:
    void SetUp(std::string_view title, std::string_view message);
    static void Describe(Fields<OkPopup>& fields);

private:
    Ref<Text> messageText;
    Ref<Text> titleText;
};

/// Opens a notice with the title that every error and refusal has.
void ShowErrorPopup(std::string_view message);

} // namespace Sorvanta
