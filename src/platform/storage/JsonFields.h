#pragma once

#include "platform/storage/Json.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>

namespace Platform {

/// A value is a bool, a signed integer, an enumeration (by number), a float, a string, a type with
/// `Describe(JsonFields<T>&)`, or a vector of those.
template <class T>
void WriteJson(JsonWriter& writer, const T& value);
/// Fails on a value of the wrong type. A number beyond its C++ type becomes the nearest one within it.
template <class T>
Status ReadJson(const JsonValue& json, T& value);

/// The one list of a record's JSON fields, which writes it, reads it and keeps what is read in range.
/// Fields are written in the list's order; members of the JSON that it does not name are ignored.
template <class T>
class JsonFields {
public:
    static const JsonFields& Of()
    {
        static const JsonFields list = [] {
            JsonFields fields;
            T::Describe(fields);
            return fields;
        }();
        return list;
    }

    /// A field that keeps its default when the JSON leaves it out. Names must be string literals.
    template <class M>
    void Add(std::string_view name, M T::*member)
    {
        fields.push_back({name, [member](JsonWriter& writer, const T& record) { WriteJson(writer, record.*member); },
                          [member](const JsonValue& json, T& record) { return ReadJson(json, record.*member); }});
    }

    /// A field that the JSON must give.
    template <class M>
    void Require(std::string_view name, M T::*member)
    {
        Add(name, member);
        fields.back().isRequired = true;
    }

    /// A number that is clamped when it is read.
    template <class M>
    void AddWithin(std::string_view name, M T::*member, std::type_identity_t<M> min, std::type_identity_t<M> max)
    {
        Add(name, member);
        fields.back().read = [=](const JsonValue& json, T& record) {
            Status status = ReadJson(json, record.*member);
            record.*member = std::clamp(record.*member, min, max);
            return status;
        };
    }

    template <class M>
    void AddAtLeast(std::string_view name, M T::*member, std::type_identity_t<M> min)
    {
        AddWithin(name, member, min, std::numeric_limits<M>::max());
    }

    void Write(JsonWriter& writer, const T& record) const
    {
        writer.BeginObject();
        for (const Field& field : fields) {
            writer.Name(field.name);
            field.write(writer, record);
        }
        writer.EndObject();
    }

    Status Read(const JsonValue& json, T& record) const
    {
        if (!json.As<JsonValue::Object>())
            return Fail("expected an object");
        for (const Field& field : fields) {
            const JsonValue* member = json.Find(field.name);
            if (!member && field.isRequired)
                return Fail("\"{}\" is missing", field.name);
            if (const Status status = member ? field.read(*member, record) : Status{}; !status)
                return Fail("{}: {}", field.name, status.Reason());
        }
        return {};
    }

private:
    struct Field {
        std::string_view name;
        std::function<void(JsonWriter&, const T&)> write;
        std::function<Status(const JsonValue&, T&)> read;
        bool isRequired = false;
    };

    std::vector<Field> fields;
};

namespace JsonDetail {

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

/// Reads a value that JSON holds as `Stored`.
template <class Stored, class T>
Status ReadScalar(const JsonValue& json, T& value, std::string_view expected)
{
    const Stored* stored = json.As<Stored>();
    if (!stored)
        return Fail("expected {}", expected);
    if constexpr (std::same_as<Stored, T>)
        value = *stored;
    else
        value = static_cast<T>(
            std::clamp<Stored>(*stored, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    return {};
}

template <class T>
Status ReadList(const JsonValue& json, std::vector<T>& list)
{
    const auto* elements = json.As<JsonValue::Array>();
    if (!elements)
        return Fail("expected a list");
    list.clear();
    for (const JsonValue& element : *elements) {
        if (const Status status = ReadJson(element, list.emplace_back()); !status)
            return Fail("entry {}: {}", list.size(), status.Reason());
    }
    return {};
}

} // namespace JsonDetail

template <class T>
void WriteJson(JsonWriter& writer, const T& value)
{
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::signed_integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        writer.Float(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.String(value);
    } else if constexpr (JsonDetail::List<T>) {
        writer.BeginArray();
        for (const auto& element : value)
            WriteJson(writer, element);
        writer.EndArray();
    } else {
        JsonFields<T>::Of().Write(writer, value);
    }
}

template <class T>
Status ReadJson(const JsonValue& json, T& value)
{
    if constexpr (std::same_as<T, bool>) {
        return JsonDetail::ReadScalar<bool>(json, value, "true or false");
    } else if constexpr (std::signed_integral<T>) {
        return JsonDetail::ReadScalar<int64_t>(json, value, "a whole number");
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Status status = ReadJson(json, number);
        value = static_cast<T>(number);
        return status;
    } else if constexpr (std::same_as<T, float>) {
        const int64_t* whole = json.As<int64_t>();
        return JsonDetail::ReadScalar<double>(whole ? JsonValue{static_cast<double>(*whole)} : json, value, "a number");
    } else if constexpr (std::same_as<T, std::string>) {
        return JsonDetail::ReadScalar<std::string>(json, value, "a text");
    } else if constexpr (JsonDetail::List<T>) {
        return JsonDetail::ReadList(json, value);
    } else {
        return JsonFields<T>::Of().Read(json, value);
    }
}

template <class T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.TakeText();
}

template <class T>
Result<T> FromJson(std::string_view text)
{
    const Result<JsonValue> json = JsonValue::Parse(text);
    if (!json)
        return json.Error();
    T value{};
    if (const Status status = ReadJson(*json, value); !status)
        return status.Error();
    return value;
}

} // namespace Platform
