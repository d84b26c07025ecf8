/*
 * Translates SDL events into calls on Input. FeedEvent picks a helper by event type, and the
 * helpers for buttons, motion and fingers pass their positions through ToScreenPoint, so Input
 * gets points in the picture's own pixels, counted from the bottom left. The left mouse button is
 * fed both as a key and as a touch, so a mouse drag arrives like a finger's. No state is kept here
 * between events: whether a motion is a drag is read from the event itself.
 */
#include "platform/window/WindowEvents.h"

#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "platform/window/Window.h"

#include <SDL.h>

namespace Platform {
namespace {

// FeedFinger masks its ids to zero or more, so -1 cannot clash with a finger.
constexpr int mouseTouch = -1;

// The size must match the rows: one row too many does not compile, and a larger size would add
// rows of zeros that map code 0 to a key.
constexpr std::array<std::pair<SDL_Keycode, Key>, 15> keys{{{SDLK_LEFT, Key::Left},
                                                            {SDLK_RIGHT, Key::Right},
                                                            {SDLK_UP, Key::Up},
                                                            {SDLK_DOWN, Key::Down},
                                                            {SDLK_w, Key::W},
                                                            {SDLK_a, Key::A},
                                                            {SDLK_s, Key::S},
                                                            {SDLK_d, Key::D},
                                                            {SDLK_BACKSPACE, Key::Backspace},
                                                            {SDLK_DELETE, Key::Delete},
                                                            {SDLK_RETURN, Key::Enter},
                                                            {SDLK_KP_ENTER, Key::Enter},
                                                            {SDLK_ESCAPE, Key::Escape},
                                                            {SDLK_TAB, Key::Tab},
                                                            {SDLK_F1, Key::F1}}};

/// `point` is counted from the window's top left corner.
Vector2 ToScreenPoint(Vector2 point, Vector2Int windowSize)
{
    // Worked example: a 100x200 picture in a 400x400 window fills 200x400 from x = 100. The point
    // (200, 100) is (200, 300) from the bottom, (0.5, 0.75) of the area, and so (50, 150) on the
    // picture. A point on the bars lands outside the picture's range, as nothing is clamped.
    const Vector2Int picture = Screen::Current().size;
    const PixelRect area = LetterBox(picture, windowSize);
    const Vector2 fromBottom(point.x, static_cast<float>(windowSize.y) - point.y);
    return (fromBottom - Vector2(area.x, area.y)) / Vector2(area.width, area.height) * Vector2(picture);
}

void FeedButton(const SDL_MouseButtonEvent& event, Vector2Int windowSize)
{
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        Input::FeedKey(Key::MouseLeft, isDown);
        Input::FeedTouch(mouseTouch, isDown ? TouchPhase::Began : TouchPhase::Ended,
                         ToScreenPoint({event.x, event.y}, windowSize));
    } else if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE) {
        Input::FeedKey(event.button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::MouseMiddle, isDown);
    }
}

void FeedMotion(const SDL_MouseMotionEvent& event, Vector2Int windowSize)
{
    const Vector2 point = ToScreenPoint({event.x, event.y}, windowSize);
    // The state is the mask of buttons held during the motion. With the left one down this
    // continues the touch begun in FeedButton; otherwise the pointer merely hovers.
    if (event.state & SDL_BUTTON_LMASK)
        Input::FeedTouch(mouseTouch, TouchPhase::Moved, point);
    else
        Input::FeedPointer(point);
}

// Touch device types above DIRECT are the indirect ones. SDL's invalid type is below it, so a
// finger of an unknown device is still fed.
void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Vector2Int windowSize)
{
    // A touch pad reports fingers too, but they stand for no place on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL's finger id has 64 bits; the mask keeps the low 31, which fit an int without a sign.
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives finger positions as shares of the window, so 0.5 in a window 400 wide becomes 200
    // before the conversion.
    Input::FeedTouch(id, phase, ToScreenPoint(Vector2(event.x, event.y) * Vector2(windowSize), windowSize));
}

void FeedKeyboard(const SDL_KeyboardEvent& event)
{
    const bool isDown = event.state == SDL_PRESSED;
    if (isDown && event.keysym.sym == SDLK_v && event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) {
        // The clipboard text belongs to the caller and has to be released with SDL_free, also when
        // FeedText is done with it.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        Input::FeedText(pasted ? pasted.get() : "");
    }
    // A code without a row feeds no key. Typed characters arrive separately, through
    // SDL_TEXTINPUT.
    for (const auto& [code, key] : keys) {
        if (code == event.keysym.sym)
            Input::FeedKey(key, isDown);
    }
}

} // namespace

void FeedEvent(const SDL_Event& event, Vector2Int windowSize)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button, windowSize);
    case SDL_MOUSEMOTION: return FeedMotion(event.motion, windowSize);
    case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return FeedFinger(event.tfinger, TouchPhase::Began, windowSize);
    case SDL_FINGERMOTION: return FeedFinger(event.tfinger, TouchPhase::Moved, windowSize);
    case SDL_FINGERUP: return FeedFinger(event.tfinger, TouchPhase::Ended, windowSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKeyboard(event.key);
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    default: return;
    }
}

} // namespace Platform
