#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Math.h"

#include <cstdint>

namespace CommonLibrary::MathfUtils {

// Points on a Bezier curve; `t` is clamped to 0..1.
Vector3 GetBezierVector3From4Points(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float t);
Vector3 GetBezierVector3From3Points(Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector2 GetBezierVector2From4Points(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t);
Vector2 GetBezierVector2From3Points(Vector2 p1, Vector2 p2, Vector2 p3, float t);

/// The direction from `p1` to `p2` in degrees, -180 to 180.
float GetAim(Vector2 p1, Vector2 p2);
/// Carries `x`, clamped to the first range, over to the second.
float Map(float x, float inMin, float inMax, float outMin, float outMax);
/// Interpolates in single precision and truncates; `t` is not clamped.
int64_t LerpLong(int64_t a, int64_t b, float t);

} // namespace CommonLibrary::MathfUtils
