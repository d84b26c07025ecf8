#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// A control that is clicked. All that is drawn on and below its object sinks and darkens while it is pressed.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    Stream<> OnClick() const { return clicked; }

    void Enclose(Surface& surface) const override;

protected:
    void OnClicked() override { clicked.Emit(); }

private:
    /// How far it sinks.
    float sink = 4;
    Color pressedTint = Color::Hex(0xD4D4DE);
    Subject<> clicked;
};

} // namespace Platform
