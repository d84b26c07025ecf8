/*
 * Passes questions about the whole UI to the one UiSystem, converts points between the screen and
 * an object's plane through Placement, and lays out a subtree on demand. LayOut works from the
 * outside in and back: widgets prepare sizes before the children are laid out and place them
 * afterwards.
 */
#include "platform/ui/Ui.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/drawing/Geometry.h"

namespace Platform {

UiHit Ui::HitTest(Vector2 screenPoint)
{
    return UiSystem::Current().HitTest(screenPoint);
}

bool Ui::TookTouch()
{
    return UiSystem::Current().TookTouch();
}

Vector2 Ui::ToLocal(const GameObject& object, Vector2 screenPoint)
{
    const Vector2 local = Placement::From(object.LocalToWorld()).ToLocal(screenPoint);
    // The sum stops being finite as soon as either part does, so one test covers both; an object
    // scaled to nothing gives the origin.
    return std::isfinite(local.x + local.y) ? local : Vector2(0);
}

Vector2 Ui::ToScreen(const GameObject& object, Vector2 localPoint)
{
    return object.TransformPoint({localPoint, 0});
}

Rect Ui::ScreenRect(const GameObject& object)
{
    return Placement::From(object.LocalToWorld()).Bounds(object.GetRect());
}

void Ui::LayOut(GameObject& object)
{
    const WidgetsOf widgets(object);
    const auto pass = [&] {
        for (Widget* widget : widgets)
            widget->PrepareLayout();
        // Read after PrepareLayout, so only a change made by the children or by FinishLayout asks
        // for the second pass. Each level may repeat its children, so three nested objects that
        // all need it run the innermost up to eight times.
        const Vector2 size = object.Size();
        for (GameObject& child : object.Children()) {
            if (child.IsActive())
                LayOut(child);
        }
        for (Widget* widget : widgets)
            widget->FinishLayout();
        return object.Size() == size;
    };
    // Children that stretch with an object which has just fitted its content need a second pass.
    if (!pass())
        pass();
}

void RegisterUiComponents()
{
    ComponentRegistry::Add<Canvas, CanvasGroup, Mask, Graphic, Image, Text>();
    ComponentRegistry::Add<LayoutItem, RowLayout, ColumnLayout, GridLayout>();
    ComponentRegistry::Add<Button, Toggle, ToggleGroup, Slider, TextField, ScrollView, RecyclingList>();
}

} // namespace Platform
