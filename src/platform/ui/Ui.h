#pragma once

#include "platform/scene/GameObject.h"

namespace Platform {

class Control;

/// What a touch at some point would meet.
struct UiHit {
    /// Whether the UI would take it.
    explicit operator bool() const { return object != nullptr; }

    /// The topmost object that stops touches there.
    GameObject* object = nullptr;
    /// The nearest running control on or above that object; none when a group keeps it from answering.
    Control* control = nullptr;
};

/// Questions about all the canvases together.
namespace Ui {

UiHit HitTest(Vector2 screenPoint);
/// Whether the touch that is down, or that ended in this frame, began on the UI.
bool TookTouch();

/// A screen point in the object's own space: the local position that puts a child of it there.
Vector2 ToLocal(const GameObject& object, Vector2 screenPoint);
Vector2 ToScreen(const GameObject& object, Vector2 localPoint);
/// The upright screen rectangle around the object's.
Rect ScreenRect(const GameObject& object);

/// Runs the layouts on and below the object now, for code that cannot wait for the frame's end to read a size.
void LayOut(GameObject& object);

} // namespace Ui

/// Lets data files name the widgets.
void RegisterUiComponents();

} // namespace Platform
