#pragma once

#include "platform/base/Result.h"
#include "platform/graphics/Gpu.h"

#include <chrono>

namespace Platform {

class Engine;
struct Bitmap;

/// The largest area of a window that has the picture's shape, in its middle.
PixelRect LetterBox(Vector2Int picture, Vector2Int window);

/// The game's window: it shows the picture, scaled and letter-boxed, feeds `Input`, and paces the frames.
class Window {
public:
    /// Opens it in portrait, as large as suits the display, and fills in `Screen` and the device's graphics name.
    /// It must be opened before anything is drawn.
    static Result<Window> Open(const std::string& title);

    /// Gives the open window its icon.
    static void SetIcon(const Bitmap& icon);
    /// Steps the engine, at the screen's target frame rate, until the player closes the window.
    void Run(Engine& engine);

    /// Hands the waiting events to `Input`; false once the window has been closed.
    bool PumpEvents();
    /// Draws a frame and shows it.
    void Present();
    /// Sleeps until the next frame is due, and gives the seconds since the last.
    float AwaitNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Window() = default;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

} // namespace Platform
