#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class Button;
class Image;
class Text;
} // namespace Platform

namespace Sorvanta {

/// The base of a screen, a popup or a row: a component that answers buttons for as long as it lives.
class View : public Component {
protected:
    static constexpr int usualThrottleFrames = 30;

    /// Calls `action` for a click, and ignores further clicks for `throttleFrames`.
    Subscription OnClick(const Ref<Button>& button, Action action, int throttleFrames = usualThrottleFrames);
    /// The same with the half second that a dialog's buttons take.
    Subscription OnDialogClick(const Ref<Button>& button, Action action);
    /// Calls `action` when the button has been held for half a second.
    Subscription OnLongPress(const Ref<Button>& button, Action action);
    /// The clicks that `OnClick` would answer, for a view that leaves the answer to its owner.
    static Stream<> Clicks(const Ref<Button>& button, int throttleFrames = usualThrottleFrames);
    /// The taps of a button that also has a long press: one in 0.2 s at most, and never the end of such a press.
    static Stream<> SafeClicks(Button& button);
};

} // namespace Sorvanta
