#include "platform/base/Math.h"

#include <cmath>

namespace Platform {

Vector3 Normalized(Vector3 vector)
{
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vector3(0);
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion FromEuler(Vector3 degrees)
{
    return AngleAxis(degrees.y, worldUp) * AngleAxis(degrees.x, worldRight) * AngleAxis(degrees.z, worldForward);
}

Vector3 ToEuler(Quaternion rotation)
{
    constexpr float nearlyVertical = 0.99999f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    Vector3 radians(std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, yaw and roll turn about the same axis: put it all in yaw.
    if (std::abs(sinPitch) > nearlyVertical)
        radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return noRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3(0))
        x = Normalized(glm::cross(std::abs(z.y) < 0.5f ? worldUp : worldForward * -z.y, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace Platform
