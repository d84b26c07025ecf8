/*
 * Gives a button its pressed look by changing the surface for its object and what lies below it.
 */
#include "platform/ui/Button.h"

#include "platform/data/Fields.h"
#include "platform/ui/drawing/Surface.h"

namespace Platform {

void Button::Describe(Fields<Button>& fields)
{
    fields.Inherit<Control>();
    fields.Add("sink", &Button::sink);
    fields.Add("pressedTint", &Button::pressedTint);
}

void Button::Enclose(Surface& surface) const
{
    Control::Enclose(surface);
    if (IsPressed() && IsInteractable()) {
        surface.tint = surface.tint * pressedTint;
        // Whole pixels only: a sink of 4 at scale 1.3 moves it down by 5.
        surface.nudge.y -= std::round(sink * surface.canvasScale);
    }
}

} // namespace Platform
