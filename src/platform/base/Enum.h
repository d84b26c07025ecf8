#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration whose members can be listed, named and read from data:
/// `NAMED_ENUM(Weather, Clear = 1, Rain, Snow);`. Values are decimal integers, or left to count on.
#define NAMED_ENUM(Name, ...) PLATFORM_DECLARE_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_NAMED_ENUM(Name, ...) PLATFORM_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define PLATFORM_DECLARE_ENUM(linkage, Name, ...)                                                                      \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] linkage const ::Platform::EnumInfo& InfoOf(Name)                                                  \
    {                                                                                                                  \
        static const ::Platform::EnumInfo info(#Name, #__VA_ARGS__);                                                   \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace Platform {

/// The members of a named enumeration.
struct EnumInfo {
    struct Member {
        std::string_view name;
        int value;
    };

    EnumInfo(std::string_view name, std::string_view declaration);

    const Member* FindValue(int value) const;
    /// The member that the text names, by its name or its number.
    const Member* Find(std::string_view text) const;

    std::string_view name;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    InfoOf(value);
};

/// The member's name, or the empty text for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value)
{
    const auto* member = InfoOf(value).FindValue(static_cast<int>(value));
    return member ? member->name : "";
}

template <NamedEnum E>
bool IsMember(E value)
{
    return !NameOf(value).empty();
}

/// The member that the text names, by its name or its number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    const auto* member = InfoOf(E{}).Find(text);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> MembersOf()
{
    std::vector<E> values;
    for (const auto& member : InfoOf(E{}).members)
        values.push_back(static_cast<E>(member.value));
    return values;
}

template <class E>
constexpr int ToInt(E value) requires std::is_enum_v<E>
{
    return static_cast<int>(value);
}

} // namespace Platform
