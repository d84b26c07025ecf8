#pragma once

#include "driver/PlayDriver.h"

namespace Bench {

struct FrameCost {
    /// The whole frame, with the driver finishing its drawing within it, but not waiting for the jobs that it started.
    double whole = 0;
    /// The same without the time spent inside the driver's entry points.
    double game = 0;
    int drawCalls = 0;
};

/// Plays the real game as the window does, drawing every frame, and times each frame. A finger touches it as in
/// `PlayDriver`, but every frame that passes is drawn and counted.
class TimedPlay {
public:
    TimedPlay();

    FrameCost Frame();
    void Frames(int count);
    /// Steps until the condition holds; false if it still does not after that many frames.
    bool WaitUntil(const std::function<bool()>& condition, int frameLimit = Harness::PlayDriver::usualFrameLimit);
    /// Steps until the widget can be touched.
    void WaitFor(std::string_view path);
    /// Waits until the widget is at rest, and taps it.
    void Tap(std::string_view path);
    /// Closes the popup on top.
    void Leave();
    /// Drags the scroll view that holds the widget, a screen at a time, until it moves no further.
    void ScrollToEnd(std::string_view path);

    Harness::PlayDriver game;
    /// Every frame so far, unless cleared.
    std::vector<FrameCost> costs;
};

} // namespace Bench
