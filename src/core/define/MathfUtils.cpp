/*
 * Interpolation and angle helpers; the public Bezier functions only pick the point type for two
 * shared templates.
 */
#include "core/define/MathfUtils.h"

#include <algorithm>
#include <cmath>

namespace CommonLibrary::MathfUtils {
namespace {

constexpr float degreesPerRadian = 57.29578f;

template <class Point>
Point CubicBezier(Point p1, Point p2, Point p3, Point p4, float t)
{
    t = Clamp01(t);
    const float u = 1.0f - t;
    // The weights add up to 1, so the curve starts at `p1` and ends at `p4`; halfway they are 1/8,
    // 3/8, 3/8 and 1/8.
    return u * u * u * p1 + 3.0f * u * u * t * p2 + 3.0f * u * t * t * p3 + t * t * t * p4;
}

template <class Point>
Point QuadraticBezier(Point p1, Point p2, Point p3, float t)
{
    t = Clamp01(t);
    const float u = 1.0f - t;
    return u * u * p1 + 2.0f * u * t * p2 + t * t * p3;
}

} // namespace

Vector3 GetBezierVector3From4Points(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float t)
{
    return CubicBezier(p1, p2, p3, p4, t);
}

Vector3 GetBezierVector3From3Points(Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    return QuadraticBezier(p1, p2, p3, t);
}

Vector2 GetBezierVector2From4Points(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t)
{
    return CubicBezier(p1, p2, p3, p4, t);
}

Vector2 GetBezierVector2From3Points(Vector2 p1, Vector2 p2, Vector2 p3, float t)
{
    return QuadraticBezier(p1, p2, p3, t);
}

float GetAim(Vector2 p1, Vector2 p2)
{
    return std::atan2(p2.y - p1.y, p2.x - p1.x) * degreesPerRadian;
}

float Map(float x, float inMin, float inMax, float outMin, float outMax)
{
    x = std::min(std::max(x, inMin), inMax);
    // Needs `inMin` below `inMax`, as their difference is the divisor. 15 in 10..20 onto 0..100
    // gives 50.
    return (outMax - outMin) * (x - inMin) / (inMax - inMin) + outMin;
}

int64_t LerpLong(int64_t a, int64_t b, float t)
{
    // Truncation pulls towards `a`: halfway from 10 to 15 is 12, and from 10 to 5 is 8.
    return a + static_cast<int64_t>(static_cast<float>(b - a) * t);
}

} // namespace CommonLibrary::MathfUtils
