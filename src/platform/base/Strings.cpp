#include "platform/base/Strings.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Platform {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    constexpr std::string_view separators = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(separators)) != text.npos;) {
        text.remove_prefix(start);
        words.push_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    while (!text.empty()) {
        const size_t close = text.starts_with('{') ? text.find('}') : text.npos;
        const auto index = close == text.npos ? std::nullopt : ParseNumber<size_t>(text.substr(1, close - 1));
        const bool isPlaceholder = index && *index < arguments.size();
        result += isPlaceholder ? arguments.begin()[*index] : text.substr(0, 1);
        text.remove_prefix(isPlaceholder ? close + 1 : 1);
    }
    return result;
}

char32_t PopCodePoint(std::string_view& text)
{
    constexpr char32_t replacement = 0xFFFD;
    if (text.empty())
        return replacement;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    // The lead byte of a sequence of so many bytes, each after it holding six bits.
    constexpr std::array<char32_t, 5> leads{0, 0, 0xC0, 0xE0, 0xF0};
    constexpr int bitsEach = 6;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    text += static_cast<char>(leads[length] | codePoint >> bitsEach * (length - 1));
    for (int i = length - 2; i >= 0; --i)
        text += static_cast<char>(0x80 | (codePoint >> bitsEach * i & 0x3F));
}

size_t CountCodePoints(std::string_view text)
{
    size_t count = 0;
    for (; !text.empty(); ++count)
        PopCodePoint(text);
    return count;
}

std::string_view LeadingCodePoints(std::string_view text, size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        PopCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string FullTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    return name.substr(name.rfind(':') + 1);
}

} // namespace Platform
