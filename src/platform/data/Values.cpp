/*
 * Turns the text of data files into plain values, with an overload of `ParseValue` for each type.
 * Numbers pass through one finite check, vectors parse word by word through the float overload,
 * and colours build on the vectors or on hex digits. Failures come back as a reason that quotes
 * the text, to which the caller adds the place.
 */
#include "platform/data/Values.h"

#include "platform/base/Strings.h"

#include <cmath>

namespace Platform {
namespace {

// Stores the number only on success and refuses infinities and NaN. `kind` completes the message,
// as in "is not an integer".
template <class Number>
Status ParseFinite(std::string_view text, Number& value, std::string_view kind)
{
    const auto number = ParseNumber<Number>(text);
    if (!number || !std::isfinite(static_cast<double>(*number)))
        return Fail("\"{}\" is not {}", text, kind);
    value = *number;
    return {};
}

template <int count>
Status ParseVector(std::string_view text, glm::vec<count, float>& value)
{
    const auto words = SplitWords(text);
    // A single word stands for all components, so "5" gives a `Vector3` of 5, 5, 5. Two words for
    // a `Vector3` set x and y and leave z alone; empty text has no words and fails.
    const int given = words.size() == 1 ? count : static_cast<int>(words.size());
    if (given != count && !(given == 2 && count == 3))
        return Fail("\"{}\" is not {} numbers", text, count);
    for (int i = 0; i < given; ++i) {
        if (auto status = ParseValue(words[i % words.size()], value[i]); !status)
            return status;
    }
    return {};
}

Status ParseHexColor(std::string_view text, Color& value)
{
    const std::string_view digits = text.substr(1);
    uint32_t bits = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    // Parsing must reach the end, which refuses stray letters, and the length check refuses short
    // forms such as #FFF.
    if (end != digits.data() + digits.size() || (digits.size() != 6 && digits.size() != 8))
        return Fail("\"{}\" is not a colour such as #FFB547 or #FFB54780", text);
    // With eight digits the low byte is alpha: #FFB54780 gives the colour FFB547 and 0x80 / 255,
    // about 0.5.
    value = digits.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    return {};
}

} // namespace

Status ParseValue(std::string_view text, bool& value)
{
    // The match is exact, so "True" is refused.
    if (text != "true" && text != "false" && text != "1" && text != "0")
        return Fail("\"{}\" is not true or false", text);
    value = text == "true" || text == "1";
    return {};
}

Status ParseValue(std::string_view text, int& value)
{
    return ParseFinite(text, value, "an integer");
}

Status ParseValue(std::string_view text, int64_t& value)
{
    return ParseFinite(text, value, "an integer");
}

Status ParseValue(std::string_view text, float& value)
{
    return ParseFinite(text, value, "a number");
}

Status ParseValue(std::string_view text, double& value)
{
    return ParseFinite(text, value, "a number");
}

Status ParseValue(std::string_view text, std::string& value)
{
    // Replaces the two characters backslash and n with a real line break.
    value = ReplaceAll(text, "\\n", "\n");
    return {};
}

Status ParseValue(std::string_view text, Vector2& value)
{
    return ParseVector(text, value);
}

Status ParseValue(std::string_view text, Vector3& value)
{
    return ParseVector(text, value);
}

Status ParseValue(std::string_view text, Vector4& value)
{
    return ParseVector(text, value);
}

Status ParseValue(std::string_view text, Color& value)
{
    if (text.starts_with('#'))
        return ParseHexColor(text, value);
    // Three words mean an opaque colour. Other counts go to the four-channel parse, where a single
    // number fills alpha too: "0.5" gives 0.5 in all four.
    if (Vector3 opaque; SplitWords(text).size() == 3 && ParseVector(text, opaque))
        value = Color::From({opaque, 1});
    else if (Vector4 channels; ParseVector(text, channels))
        value = Color::From(channels);
    else
        return Fail("\"{}\" is not a colour", text);
    return {};
}

Status ParseValue(std::string_view text, Curve& value)
{
    auto curve = Curve::Parse(text);
    if (!curve)
        return curve.Error();
    value = std::move(*curve);
    return {};
}

Failure NotAMember(const EnumInfo& info, std::string_view text)
{
    return Fail("\"{}\" is not a member of {}", text, info.name);
}

} // namespace Platform
