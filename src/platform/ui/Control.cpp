/*
 * Dims a control that is not interactable and widens the area in which it can be touched.
 */
#include "platform/ui/Control.h"

#include "platform/data/Fields.h"
#include "platform/ui/drawing/Surface.h"

namespace Platform {

void Control::Describe(Fields<Control>& fields)
{
    fields.Add("interactable", &Control::interactable);
    fields.Add("touchMargin", &Control::touchMargin);
    fields.Add("disabledTint", &Control::disabledTint);
    fields.Add("disabledGrey", &Control::disabledGrey);
}

void Control::Enclose(Surface& surface) const
{
    if (!interactable) {
        surface.tint = surface.tint * disabledTint;
        // Greys do not add up: among nested disabled controls, the strongest counts.
        surface.grey = std::max(surface.grey, disabledGrey);
    }
}

bool Control::Catches(Vector2 localPoint) const
{
    const Rect rect = Object().GetRect();
    // A margin of 10 lets a 40 by 40 control catch touches over 60 by 60.
    return Rect{rect.min - touchMargin, rect.max + touchMargin}.Contains(localPoint);
}

} // namespace Platform
