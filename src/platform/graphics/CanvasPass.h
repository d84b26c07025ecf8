#pragma once

#include "platform/base/Math.h"

namespace Platform {

/// The user interface as the renderer knows it: something drawn over what the cameras have seen.
class CanvasPass {
public:
    virtual ~CanvasPass() = default;

    /// Draws into the bound target, which is `targetSize` pixels large with y up.
    virtual void Draw(Vector2Int targetSize) = 0;
    /// Whether every pixel is about to be covered, so that the cameras need not draw.
    virtual bool HidesScene() { return false; }
    /// Called once `HidesScene` has answered and before the cameras draw, to gather what `Draw` will draw without
    /// drawing anything yet.
    virtual void Prepare() {}
};

} // namespace Platform
