#include "platform/window/Window.h"

#include "platform/Engine.h"
#include "platform/graphics/GlContext.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Device.h"
#include "platform/system/Process.h"
#include "platform/system/Screen.h"
#include "platform/window/WindowEvents.h"

#include <SDL.h>

#include <thread>

namespace Platform {
namespace {

/// The window first takes this share of the desktop's height.
constexpr float desktopShare = 0.92f;
constexpr Vector2Int smallestWindow{180, 320};
/// Even a small window offers this much, so that the game's resolution cap decides; scaling down smooths the picture.
constexpr Vector2Int smallestNativeSize{1125, 2001};
/// After a stall the game goes on from where it was, and does not leap.
constexpr float longestFrame = 0.1f;

Vector2Int FitInto(Vector2Int space)
{
    const PixelRect area = LetterBox(Screen::referenceSize, space);
    return {area.width, area.height};
}

Vector2Int FirstWindowSize()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Screen::referenceSize / 2;
    return glm::max(FitInto(Vector2(desktop.w, desktop.h) * desktopShare), smallestWindow);
}

Vector2Int PixelSize()
{
    Vector2Int size;
    SDL_GL_GetDrawableSize(GlContext::Current().window, &size.x, &size.y);
    return size;
}

/// SDL falls back on a driver that shows nothing when it finds no display; that is only wanted if it was asked for.
bool HasNoDisplay()
{
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

PixelRect LetterBox(Vector2Int picture, Vector2Int window)
{
    const Vector2 scales = Vector2(window) / Vector2(picture);
    const Vector2Int size = glm::max(Vector2Int(glm::round(Vector2(picture) * std::min(scales.x, scales.y))), 1);
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

Result<Window> Window::Open(const std::string& title)
{
    // Fingers and the mouse each report for themselves, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (const MutedStandardError muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("no window can be opened: {}", SDL_GetError());
    if (HasNoDisplay())
        return Fail("there is no display");
    if (const Status opened = GlContext::Open(title, FirstWindowSize(), true); !opened)
        return Fail("no window with OpenGL ES 3.0 can be opened: {}", opened.Reason());
    SDL_SetWindowMinimumSize(GlContext::Current().window, smallestWindow.x, smallestWindow.y);
    SDL_GL_SetSwapInterval(1);

    Screen& screen = Screen::Current();
    screen.size = screen.nativeSize = glm::max(FitInto(PixelSize()), smallestNativeSize);
    Device::Current().graphicsName = Gpu::DeviceName();
    return Window();
}

void Window::SetIcon(const Bitmap& icon)
{
    constexpr int pixelSize = sizeof(Pixel);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height,
                                           8 * pixelSize, icon.width * pixelSize, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(GlContext::Current().window, surface);
    SDL_FreeSurface(surface);
}

void Window::Run(Engine& engine)
{
    const Action present = [this] { Present(); };
    for (float seconds = 0; PumpEvents(); seconds = AwaitNextFrame())
        engine.Step(seconds, present);
}

bool Window::PumpEvents()
{
    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        isOpen = isOpen && event.type != SDL_QUIT;
        // Asked anew each time, because polling is what takes in a resize.
        Vector2Int size;
        SDL_GetWindowSize(GlContext::Current().window, &size.x, &size.y);
        FeedEvent(event, size);
    }
    return isOpen;
}

void Window::Present()
{
    SDL_Window* window = GlContext::Current().window;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
        return;
    const RenderTarget& frame = Renderer::Instance().DrawFrame();
    // The first frames are often empty, and scaling one would have a software driver compile shaders for it first.
    if (Renderer::Instance().IsBlank())
        RenderTarget::ClearWindow();
    else
        frame.CopyToWindow(LetterBox(frame.Size(), PixelSize()));
    SDL_GL_SwapWindow(window);
}

float Window::AwaitNextFrame()
{
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(Screen::Current().targetFrameRate, 1);
    // Counting from the last due time keeps the rate exact; a late frame is not made up for.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), longestFrame);
}

} // namespace Platform
