#pragma once

#include "platform/base/Curve.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/base/Result.h"

#include <cstdint>
#include <string>

// How plain values are spelt in data files. A type joins in with a `ParseValue` overload in its own namespace.
namespace Platform {

/// "true", "false", "1" or "0".
Status ParseValue(std::string_view text, bool& value);
Status ParseValue(std::string_view text, int& value);
Status ParseValue(std::string_view text, int64_t& value);
Status ParseValue(std::string_view text, float& value);
Status ParseValue(std::string_view text, double& value);
/// The text as it stands, but for "\n", which breaks the line.
Status ParseValue(std::string_view text, std::string& value);
/// The numbers in order, or one number for all of them. A `Vector3` given two keeps its z.
Status ParseValue(std::string_view text, Vector2& value);
Status ParseValue(std::string_view text, Vector3& value);
Status ParseValue(std::string_view text, Vector4& value);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
Status ParseValue(std::string_view text, Color& value);
Status ParseValue(std::string_view text, Curve& value);

Failure NotAMember(const EnumInfo& info, std::string_view text);

/// A member's name or its number.
template <NamedEnum E>
Status ParseValue(std::string_view text, E& value)
{
    const auto member = ParseEnum<E>(text);
    if (!member)
        return NotAMember(InfoOf(value), text);
    value = *member;
    return {};
}

template <class T>
concept PlainValue = requires(std::string_view text, T& value)
{
    ParseValue(text, value);
};

} // namespace Platform
