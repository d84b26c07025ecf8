/*
 * Collects input as it arrives and publishes it once per frame. The Feed functions write to `fed`
 * and `touchEvents`; BeginFrame moves these into the state that the query functions read, so
 * answers hold for a whole frame unless ResetAxes clears keys. Touches and wheel turns are split
 * there between the game and an overlay. All of it lives in one shared State.
 */
#include "platform/input/Input.h"

#include "platform/base/Singletons.h"

#include <bitset>
#include <utility>
#include <vector>

namespace Platform::Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::MouseMiddle) + 1>;

struct Signals {
    Vector2 pointer{0};
    float wheel = 0;
    std::string text;
    Keys held;
    Keys pressed;
};

struct State {
    /// Applies one event, unless its touch has already begun or ended in this frame and so has to wait for the next.
    bool Apply(const Touch& event)
    {
        std::vector<Touch>& touches = BelongsToOverlay(event) ? overlayTouches : gameTouches;
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        // An event for an unknown touch is used up without effect unless it begins one; refusing
        // it would block the queue for good.
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began)
                touches.push_back(event);
            return true;
        }
        // A tap that begins and ends between two frames thus shows as Began in one frame and as
        // Ended in the next, and neither is lost.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
            return false;
        // Several moves in one frame add up: from 10 to 14 and on to 20 gives a delta of 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        return true;
    }

    /// A touch stays with whichever of the two it began on.
    bool BelongsToOverlay(const Touch& event) const
    {
        const auto isAmong = [&](const auto& touches) { return std::ranges::count(touches, event.id, &Touch::id) > 0; };
        return isAmong(overlayTouches) || (!isAmong(gameTouches) && IsCovered(event.position));
    }

    bool IsCovered(Vector2 point) const { return overlayCovers && overlayCovers(point); }

    std::function<bool(Vector2)> overlayCovers;
    std::vector<Touch> gameTouches;
    std::vector<Touch> overlayTouches;
    float overlayWheel = 0;
    std::vector<Touch> touchEvents;
    Signals current;
    Signals fed;
};

State& Current()
{
    return Singleton<State>();
}

// An ended touch is kept for the one frame that reports it. The others become Stationary with a
// new delta, which also lets Apply change them again.
void CarryOver(std::vector<Touch>& touches)
{
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches)
        touch = {touch.id, TouchPhase::Stationary, touch.position};
}

} // namespace

std::span<const Touch> Touches()
{
    return Current().gameTouches;
}

Vector2 PointerPosition()
{
    return Current().current.pointer;
}

float WheelDelta()
{
    return Current().current.wheel;
}

const std::string& TypedText()
{
    return Current().current.text;
}

bool IsHeld(Key key)
{
    return Current().current.held[static_cast<size_t>(key)];
}

bool WasPressed(Key key)
{
    return Current().current.pressed[static_cast<size_t>(key)];
}

float Axis(std::string_view name)
{
    // Opposite keys cancel out, whichever of the two pairs they come from: Left with D gives 0.
    const auto push = [](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.0f : 0.0f; };
    if (name == "Horizontal")
        return push(Key::Right, Key::D) - push(Key::Left, Key::A);
    return name == "Vertical" ? push(Key::Up, Key::W) - push(Key::Down, Key::S) : 0;
}

void ResetAxes()
{
    // Both copies are cleared because BeginFrame takes `held` over from `fed`; otherwise the key
    // would be back in the next frame. A key that is still down counts as up until FeedKey reports
    // it down again.
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::W, Key::A, Key::S, Key::D})
        Current().current.held[static_cast<size_t>(key)] = Current().fed.held[static_cast<size_t>(key)] = false;
}

void SetOverlay(std::function<bool(Vector2)> covers)
{
    Current().overlayCovers = std::move(covers);
}

std::span<const Touch> OverlayTouches()
{
    return Current().overlayTouches;
}

float OverlayWheelDelta()
{
    return Current().overlayWheel;
}

void FeedTouch(int id, TouchPhase phase, Vector2 position)
{
    Current().touchEvents.push_back({id, phase, position});
    FeedPointer(position);
}

void FeedPointer(Vector2 position)
{
    Current().fed.pointer = position;
}

void FeedWheel(float notches)
{
    // Turns add up until the next frame takes them.
    Current().fed.wheel += notches;
}

void FeedText(std::string_view text)
{
    Current().fed.text += text;
}

void FeedKey(Key key, bool isDown)
{
    Current().fed.held[static_cast<size_t>(key)] = isDown;
    // Kept apart from `held`, so a key that goes down and up between two frames still counts as
    // pressed although it is no longer held.
    if (isDown)
        Current().fed.pressed.set(static_cast<size_t>(key));
}

void BeginFrame()
{
    State& state = Current();
    // The pointer and the held keys last from frame to frame; the wheel, the text and the presses
    // start empty again.
    state.current = std::exchange(state.fed, {.pointer = state.fed.pointer, .held = state.fed.held});

    // This has to come before the events are applied, or touches that began in the last frame
    // would still refuse theirs.
    CarryOver(state.gameTouches);
    CarryOver(state.overlayTouches);
    auto waiting = state.touchEvents.begin();
    // The first refused event holds back all those behind it, even of other touches, so that their
    // order is kept.
    while (waiting != state.touchEvents.end() && state.Apply(*waiting))
        ++waiting;
    state.touchEvents.erase(state.touchEvents.begin(), waiting);

    // The wheel goes to the overlay or to the game, but not to both.
    state.overlayWheel = state.IsCovered(state.current.pointer) ? std::exchange(state.current.wheel, 0) : 0;
    // While a touch belongs to the overlay, the game does not see the left mouse button. That
    // includes the frame in which the touch ends, as it is still listed then.
    if (!state.overlayTouches.empty()) {
        constexpr auto mouseLeft = static_cast<size_t>(Key::MouseLeft);
        state.current.held[mouseLeft] = state.current.pressed[mouseLeft] = false;
    }
}

} // namespace Platform::Input
