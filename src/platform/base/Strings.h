#pragma once

#include <charconv>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Platform {

std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space and commas.
std::vector<std::string_view> SplitWords(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Puts the arguments in place of "{0}", "{1}" and so on. Unlike a format call, it is safe for text that is data.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> arguments);

/// Takes the first code point off UTF-8 text. A malformed byte gives U+FFFD.
char32_t PopCodePoint(std::string_view& text);
/// Adds the code point to UTF-8 text.
void AppendCodePoint(std::string& text, char32_t codePoint);
size_t CountCodePoints(std::string_view text);
/// The first `count` code points.
std::string_view LeadingCodePoints(std::string_view text, size_t count);

/// The number that the whole text spells, if it fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Lets a hash table of strings be searched with a view, without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A type's name with its namespaces, and without.
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

} // namespace Platform
