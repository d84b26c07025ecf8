#pragma once

#include "platform/base/Math.h"

namespace Platform {

/// Where a camera stands and how it projects, for one frame.
struct View {
    /// How far a point lies in front of the camera.
    float DepthOf(Vector3 point) const { return glm::dot(point - position, forward); }
    /// Whether any of a sphere may be on the screen.
    bool Sees(Vector3 center, float radius) const;

    Vector3 position{0};
    Vector3 right = worldRight;
    Vector3 up = worldUp;
    Vector3 forward = worldForward;
    Matrix4 worldToClip{1};
};

} // namespace Platform
