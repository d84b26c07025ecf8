#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// Turns the first finger on the screen into presses, drags and clicks. Further fingers are left to the game, so two
/// buttons can never be pressed at once.
class TouchRouter {
public:
    /// Takes in one frame's touches and wheel.
    void Route();
    bool TookTouch() const { return tookTouch; }

private:
    void Begin(Vector2 point);
    void Move(Vector2 point);
    void End(bool mayClick);
    /// The control stops following the finger.
    static void Release(Control& control);
    static Control* FindDragTaker(Control* from);

    std::optional<int> touchId;
    bool tookTouch = false;
    Vector2 startPoint{0};
    /// What the finger went down on, until it is lifted or drags.
    Ref<Control> pressed;
    /// What takes the finger over if it moves far enough.
    Ref<Control> dragTaker;
    bool isDragging = false;
};

} // namespace Platform
