#pragma once

#include "platform/base/Math.h"

#include <functional>
#include <span>
#include <string>

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its left button is down. It is seen for at least two frames, however short it was.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen points.
    Vector2 position{0};
    /// How far it has moved since the last frame.
    Vector2 delta{0};
};

enum class Key {
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Backspace,
    Delete,
    Enter,
    Escape,
    Tab,
    F1,
    MouseLeft,
    MouseRight,
    MouseMiddle
};

/// What the player is doing in this frame.
namespace Input {

/// The oldest first.
std::span<const Touch> Touches();
/// Where the mouse or the latest finger last was, in screen points.
Vector2 PointerPosition();
/// Notches that the wheel turned; away from the player is positive.
float WheelDelta();
/// What was typed or pasted, as UTF-8.
const std::string& TypedText();
bool IsHeld(Key key);
/// Whether the key went down, or repeated, in this frame.
bool WasPressed(Key key);
/// From -1 to 1: "Horizontal" and "Vertical" follow the arrow keys and WASD.
float Axis(std::string_view name);
/// Counts the keys of the axes as released until they are next pressed.
void ResetAxes();

/// Gives something that lies over the game the screen points that it `covers`. A touch that begins on one, and the
/// wheel over one, are kept from the game and reported by the two functions below.
void SetOverlay(std::function<bool(Vector2 screenPoint)> covers);
std::span<const Touch> OverlayTouches();
float OverlayWheelDelta();

// The window, or a play driver, reports events as they come; they take effect when the next frame begins.
void FeedTouch(int id, TouchPhase phase, Vector2 position);
void FeedPointer(Vector2 position);
void FeedWheel(float notches);
void FeedText(std::string_view text);
void FeedKey(Key key, bool isDown);

/// Takes in what was fed; the engine calls it.
void BeginFrame();

} // namespace Input
} // namespace Platform
