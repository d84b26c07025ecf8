#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 worldRight{1, 0, 0};
inline constexpr Vector3 worldUp{0, 1, 0};
inline constexpr Vector3 worldForward{0, 0, 1};
inline constexpr Quaternion noRotation{1, 0, 0, 0};

/// A colour as the screen shows it, with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0xFFB547)`
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color From(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle between two corners.
struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction = worldForward;
};

/// Keeps `t` within 0 to 1; not-a-number gives 0.
constexpr float Clamp01(float t)
{
    return t > 0 ? std::min(t, 1.0f) : 0;
}

/// From `from` to `to` as `t` runs from 0 to 1, and no further.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * Clamp01(t);
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return Color::From(Lerp(from.ToVector(), to.ToVector(), t));
}

/// How far `value` lies from `from` to `to`, within 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The angles of `FromEuler`, each from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns z to `forward`, with y as near to `up` as it can be. No direction gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = worldUp);

} // namespace Platform
