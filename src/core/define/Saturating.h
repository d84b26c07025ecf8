#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic that stops at the ends of `int`, for numbers that come from saves and tables.
namespace CommonLibrary {

constexpr int Saturate(int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturate(int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b)
{
    return Saturate(int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b)
{
    return Saturate(int64_t{a} * b);
}

inline int SaturatingFloor(float value)
{
    using Limits = std::numeric_limits<int>;
    const double floored = std::floor(value);
    return std::isnan(floored) ? 0 : static_cast<int>(std::clamp<double>(floored, Limits::min(), Limits::max()));
}

} // namespace CommonLibrary
