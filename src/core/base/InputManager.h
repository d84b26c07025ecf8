#pragma once

#include "core/base/Namespaces.h"
#include "platform/input/Input.h"

namespace CommonLibrary {

/// Questions about this frame's touches.
struct InputManager {
    static bool IsSingleTap() { return Input::Touches().size() == 1; }
    static bool IsDoubleTap() { return Input::Touches().size() == 2; }
    static bool IsBeganSingleTap() { return IsFirstTouchIn(TouchPhase::Began); }
    static bool IsEndSingleTap() { return IsFirstTouchIn(TouchPhase::Ended); }

    /// The touch's screen position when there is exactly one, and otherwise zero.
    static Vector2 SinglePosition() { return IsSingleTap() ? Input::Touches()[0].position : Vector2(0); }

    /// The distance in pixels between the touches when there are exactly two, and otherwise zero.
    static float DoubleDistance()
    {
        return IsDoubleTap() ? glm::distance(Input::Touches()[0].position, Input::Touches()[1].position) : 0;
    }

private:
    static bool IsFirstTouchIn(TouchPhase phase)
    {
        return !Input::Touches().empty() && Input::Touches()[0].phase == phase;
    }
};

} // namespace CommonLibrary
