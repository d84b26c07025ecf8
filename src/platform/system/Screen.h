#pragma once

#include "platform/base/Math.h"
#include "platform/base/Singletons.h"

namespace Platform {

/// The picture that the game draws. Screen points are its pixels, counted from the bottom left.
struct Screen {
    static constexpr Vector2Int referenceSize{750, 1334};
    static constexpr int highestQualityLevel = 2;

    static Screen& Current() { return Singleton<Screen>(); }

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    /// The whole picture, in screen points.
    Rect Area() const { return {Vector2(0), size}; }
    /// The part of the picture that no notch or system bar covers, in screen points.
    Rect SafeArea() const { return {safeShare.min * Vector2(size), safeShare.max * Vector2(size)}; }

    /// What the display offers; the window sets it.
    Vector2Int nativeSize = referenceSize;
    /// What is rendered, and then scaled into the window. The game may set it.
    Vector2Int size = referenceSize;
    /// The safe area in shares of the picture's size; the window sets it.
    Rect safeShare{{0, 0}, {1, 1}};
    int targetFrameRate = 60;
    int qualityLevel = highestQualityLevel;
};

} // namespace Platform
