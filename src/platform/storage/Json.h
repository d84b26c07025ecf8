#pragma once

#include "platform/base/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

struct JsonMember;

/// A parsed JSON value. Whole numbers are exact to 64 bits.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;

    static constexpr size_t maxTextSize = 1024 * 1024;
    static constexpr int maxDepth = 16;

    /// Safe for text from outside: one that is too long or nests too deeply is refused. No reason quotes the text.
    static Result<JsonValue> Parse(std::string_view text);

    /// The value as that type, or null when it has another.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&value);
    }
    /// The member of an object, or null.
    const JsonValue* Find(std::string_view name) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

/// Writes compact JSON straight into a text, which is what keeps a save cheap.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// Starts a member; its value follows.
    void Name(std::string_view name);

    void Bool(bool value) { Word(value ? "true" : "false"); }
    void Integer(int64_t value);
    /// The shortest text that reads back as the same float; 0 for one that JSON cannot express.
    void Float(float value);
    void String(std::string_view value);

    std::string TakeText() { return std::move(text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Word(std::string_view word);

    std::string text;
    bool needsComma = false;
};

} // namespace Platform
