#pragma once

#include "platform/streams/Subject.h"
#include "platform/ui/Widget.h"

namespace Platform {

/// A widget that answers touches inside its object's rectangle. While it is not interactable it fades to a dim grey,
/// with all that lies on it, and it still stops touches.
class Control : public Widget {
public:
    static void Describe(Fields<Control>& fields);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether a finger that went down on it is still down and over it.
    bool IsPressed() const { return isPressed; }

    /// A finger went down on it, whether or not it is interactable.
    Stream<> OnPointerDown() const { return pointerDown; }
    /// That finger was lifted, or began to drag something else.
    Stream<> OnPointerUp() const { return pointerUp; }

    void Enclose(Surface& surface) const override;
    bool Catches(Vector2 localPoint) const override;

protected:
    // What the finger does, in screen points. Only a release reaches one that is not interactable.
    virtual void OnPressed(Vector2) {}
    virtual void OnDragged(Vector2) {}
    /// The end of its press or its drag.
    virtual void OnReleased() {}
    /// A press ended over it without having become a drag.
    virtual void OnClicked() {}
    virtual void OnWheel(float /*notches*/) {}

    /// Whether it takes over a finger that moves on it or on a control below it, and the wheel.
    virtual bool TakesDrags() const { return false; }
    /// Whether it takes over such a finger as soon as it goes down.
    virtual bool TakesPresses() const { return false; }

private:
    friend class TouchRouter;

    bool interactable = true;
    /// How far outside its rectangle it can still be touched.
    float touchMargin = 0;
    Color disabledTint = Color::Hex(0xA4A7BF, 0.7f);
    /// How far it fades to grey while it is not interactable.
    float disabledGrey = 1;
    bool isPressed = false;
    Subject<> pointerDown;
    Subject<> pointerUp;
};

} // namespace Platform
