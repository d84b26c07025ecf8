#pragma once

#include "harness/SteppedEngine.h"
#include "platform/system/Screen.h"

#include <stdexcept>

namespace Harness {

/// The game did not do what the driver needed. A test that lets it escape fails with its text.
struct PlayFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct PlayOptions {
    std::string language = "ja";
    Platform::Vector2Int screen = Platform::Screen::referenceSize;
    std::string firstScene = "Boot";
    bool isDevelopment = false;
    /// Called in each fresh engine, after the game has been put together and before it starts.
    Platform::Action prepare;
};

/// Plays the real game as a finger would: without a display, faster than real time, in a temporary save folder.
///
/// A widget is named by a path of object names, each anywhere below the one before: "OkPopup/Close". Only active
/// objects count. "Row[2]" is the third match, and "'はい'" is a text that contains those letters.
class PlayDriver {
public:
    static constexpr int usualFrameLimit = 3600;

    explicit PlayDriver(PlayOptions options = {});

    /// Quits as closing the window does, and starts again on the same save folder and clock.
    void Restart();

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds, or fails saying what it waited for.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, int frameLimit = usualFrameLimit);
    /// Steps until the widget is there and the curtain is open.
    Platform::GameObject& WaitFor(std::string_view path, int frameLimit = usualFrameLimit);
    void WaitUntilGone(std::string_view path, int frameLimit = usualFrameLimit);
    /// Steps until the curtain has been open for long enough that popups have arrived and buttons answer again.
    void Settle();

    /// Waits until the widget can be touched, taps it and settles.
    void Tap(std::string_view path, int frameLimit = usualFrameLimit);
    /// Taps it in this very frame, unless it is missing, covered, disabled or off screen. It does not settle.
    Platform::Status TryTap(std::string_view path);
    void TapAt(Platform::Vector2 screenPoint);
    /// A long press.
    void Hold(std::string_view path, int frames = 30);
    /// Drags from the widget's middle by that many screen points.
    void Drag(std::string_view path, Platform::Vector2 by, int frames = 10);
    void DragFrom(Platform::Vector2 screenPoint, Platform::Vector2 by, int frames);
    /// Turns the wheel over the scroll view that holds the widget until the widget is in reach.
    void ScrollTo(std::string_view path);
    /// Taps a text field and types into it.
    void Type(std::string_view path, std::string_view text);

    std::vector<Platform::GameObject*> FindAll(std::string_view path) const;
    /// The last match, which is the one that is drawn on top; none if there is none.
    Platform::GameObject* Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
    /// Where a finger would touch the widget, or why it cannot.
    Platform::Result<Platform::Vector2> Reach(std::string_view path) const;
    /// The texts on and below the widget, parted by " | ".
    std::string TextOf(std::string_view path) const;
    /// The paths of everything that can be tapped now, each with its texts.
    std::vector<std::string> Tappables() const;

    /// Moves the wall clock on, or back.
    void PassTime(Platform::Ticks ticks);
    /// Draws a frame into a PNG file.
    void Screenshot(const std::filesystem::path& file);

    SteppedEngine& Engine() { return *engine; }
    std::filesystem::path SaveFolder() const { return home.Path() / "sorvanta"; }

    /// Changes take effect at the next `Restart`.
    PlayOptions options;

private:
    void Launch(Platform::Ticks now);
    Platform::Vector2 AwaitReach(std::string_view path, int frameLimit);

    TemporaryFolder home;
    std::optional<SteppedEngine> engine;
};

} // namespace Harness
