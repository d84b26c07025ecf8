/*
 * Turns JSON text into JsonValue trees with the help of nlohmann::json, and writes JSON straight
 * into a string. Parse limits the size, lets the library parse, and has Convert copy the outcome
 * while it limits the depth. In the writer each value starts through Word, and needsComma carries
 * the state from call to call. The writer does not check the order of calls: callers must pair
 * each Begin with its End and follow a Name with one value.
 */
#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Platform {
namespace {

using Parsed = nlohmann::json;

JsonValue ConvertScalar(const Parsed& parsed)
{
    constexpr uint64_t largestInteger = std::numeric_limits<int64_t>::max();
    switch (parsed.type()) {
    case Parsed::value_t::boolean: return {parsed.get<bool>()};
    case Parsed::value_t::number_integer: return {parsed.get<int64_t>()};
    // The library stores whole numbers without a minus sign as unsigned, so 5 arrives here too.
    // 9223372036854775808 is one too large for int64_t and becomes 9223372036854775807.
    case Parsed::value_t::number_unsigned:
        return {static_cast<int64_t>(std::min(parsed.get<uint64_t>(), largestInteger))};
    case Parsed::value_t::number_float: return {parsed.get<double>()};
    case Parsed::value_t::string: return {parsed.get<std::string>()};
    // A JSON null ends here, as a default JsonValue holds nullptr.
    default: return {};
    }
}

/// The library parses and destroys without recursion, so this is the first place where depth could do harm.
Result<JsonValue> Convert(const Parsed& parsed, int depth)
{
    if (!parsed.is_structured())
        return ConvertScalar(parsed);
    // The outermost list or object has depth 0, so 16 levels pass and a 17th is refused. Scalars
    // returned above do not count.
    if (depth >= JsonValue::maxDepth)
        return Fail("the JSON nests more than {} deep", JsonValue::maxDepth);

    JsonValue::Array elements;
    JsonValue::Object members;
    for (auto child = parsed.begin(); child != parsed.end(); ++child) {
        Result<JsonValue> converted = Convert(*child, depth + 1);
        if (!converted)
            return converted;
        if (parsed.is_object())
            members.push_back({child.key(), std::move(*converted)});
        else
            elements.push_back(std::move(*converted));
    }
    return parsed.is_object() ? JsonValue{std::move(members)} : JsonValue{std::move(elements)};
}

// As a signed char, a byte of a multi-byte UTF-8 character could be negative and seem smaller than
// a space. Taken as unsigned, it passes unchanged.
constexpr auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };

std::string Escaped(char c)
{
    return c == '"' || c == '\\' ? std::string{'\\', c} : fmt::format("\\u{:04x}", static_cast<int>(c));
}

} // namespace

Result<JsonValue> JsonValue::Parse(std::string_view text)
{
    if (text.size() > maxTextSize)
        return Fail("the JSON is longer than {} bytes", maxTextSize);
    // With exceptions off, bad text gives a discarded value instead of a throw.
    const Parsed parsed = Parsed::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded())
        return Fail("the text is not JSON");
    return Convert(parsed, 0);
}

const JsonValue* JsonValue::Find(std::string_view name) const
{
    const Object* members = As<Object>();
    if (!members)
        return nullptr;
    const auto found = std::ranges::find(*members, name, &JsonMember::name);
    return found == members->end() ? nullptr : &found->value;
}

void JsonWriter::Name(std::string_view name)
{
    String(name);
    text += ':';
    // String has set the flag, which would put a comma between the colon and the value.
    needsComma = false;
}

void JsonWriter::Integer(int64_t value)
{
    const fmt::format_int digits(value);
    Word({digits.data(), digits.size()});
}

void JsonWriter::Float(float value)
{
    Word(fmt::format("{}", std::isfinite(value) ? value : 0.0f));
}

void JsonWriter::String(std::string_view value)
{
    // Only the opening quote goes through Word, which adds a comma if one is due.
    Word("\"");
    while (!value.empty()) {
        // Plain runs are copied whole. For a"b the first round adds a and \", and the second finds
        // only b and stops.
        const auto plainSize = static_cast<size_t>(std::ranges::find_if(value, needsEscape) - value.begin());
        text += value.substr(0, plainSize);
        if (plainSize == value.size())
            break;
        text += Escaped(value[plainSize]);
        value.remove_prefix(plainSize + 1);
    }
    text += '"';
}

void JsonWriter::Open(char bracket)
{
    Word({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket)
{
    text += bracket;
    // The closed list or object is itself a finished value, so whatever follows it needs a comma.
    needsComma = true;
}

// In [1,2] the bracket clears the flag, 1 goes in bare and sets it, and 2 gets the comma.
void JsonWriter::Word(std::string_view word)
{
    if (needsComma)
        text += ',';
    text += word;
    needsComma = true;
}

} // namespace Platform
