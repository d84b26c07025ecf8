/*
 * Follows one touch at a time, from Begin through Move to End, and turns it into presses, drags
 * and clicks on controls. Two controls may share a touch: the one that was hit, and the nearest
 * one at or above it that takes drags. Once a drag starts, the touch can no longer click.
 */
#include "platform/ui/TouchRouter.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace Platform {
namespace {

/// How far a finger may wander, in UI units, before it drags.
constexpr float dragDistance = 14;

} // namespace

void TouchRouter::Route()
{
    const auto touches = Input::Touches();
    if (const float notches = Input::WheelDelta(); notches != 0) {
        if (Control* taker = FindDragTaker(Ui::HitTest(Input::PointerPosition()).control))
            taker->OnWheel(notches);
    }
    if (!touchId) {
        tookTouch = false;
        if (!touches.empty() && touches.front().phase == TouchPhase::Began) {
            touchId = touches.front().id;
            Begin(touches.front().position);
        }
        return;
    }
    const auto touch = std::ranges::find(touches, *touchId, &Touch::id);
    // A touch that vanished without ending releases its control but clicks nothing.
    if (touch == touches.end())
        return End(false);
    Move(touch->position);
    if (touch->phase == TouchPhase::Ended)
        End(true);
}

void TouchRouter::Begin(Vector2 point)
{
    const UiHit hit = Ui::HitTest(point);
    tookTouch = static_cast<bool>(hit);
    startPoint = point;
    dragTaker = FindDragTaker(hit.control);
    // A taker of presses is dragged from the first contact, and then nothing counts as pressed.
    isDragging = dragTaker && dragTaker->TakesPresses();
    if (isDragging)
        return dragTaker->OnDragged(point);
    pressed = hit.control;
    if (!pressed)
        return;
    pressed->isPressed = true;
    pressed->pointerDown.Emit();
    // Listeners have just run, so the control and its state are checked afresh.
    if (pressed && pressed->interactable)
        pressed->OnPressed(point);
}

void TouchRouter::Move(Vector2 point)
{
    // The distance grows with the taker's scale: at scale 2 the finger must move more than 28.
    if (dragTaker && !isDragging &&
        glm::distance(point, startPoint) > dragDistance * dragTaker->Object().LossyScale().y) {
        isDragging = true;
        if (pressed && pressed != dragTaker)
            Release(*std::exchange(pressed, nullptr));
    }
    // Sliding off lifts the press and sliding back restores it, so a click depends on where the
    // finger ends.
    if (pressed)
        pressed->isPressed = Ui::HitTest(point).control == pressed.Get();
    if (isDragging && dragTaker && dragTaker->IsRunning() && dragTaker->interactable)
        dragTaker->OnDragged(point);
}

void TouchRouter::End(bool mayClick)
{
    touchId.reset();
    const Ref<Control> control = std::exchange(pressed, nullptr);
    // Worked out before Release, which clears `isPressed`.
    const bool isClick = mayClick && !isDragging && control && control->isPressed;
    // A taker that is also the pressed control is left to Release, so it hears of the release
    // once.
    if (isDragging && dragTaker && dragTaker != control)
        dragTaker->OnReleased();
    if (control)
        Release(*control);
    if (isClick && control && control->IsRunning() && control->interactable)
        control->OnClicked();
}

void TouchRouter::Release(Control& control)
{
    control.isPressed = false;
    control.OnReleased();
    control.pointerUp.Emit();
}

Control* TouchRouter::FindDragTaker(Control* from)
{
    for (GameObject* object = from ? &from->Object() : nullptr; object; object = object->Parent()) {
        Control* control = object->GetComponent<Control>();
        if (control && control->IsRunning() && control->interactable && control->TakesDrags())
            return control;
    }
    return nullptr;
}

} // namespace Platform
