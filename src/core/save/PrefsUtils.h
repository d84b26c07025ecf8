#pragma once

#include "core/save/JsonSerialization.h"
#include "core/save/StringFastPrefs.h"

namespace CommonLibrary {

/// Records, lists and dictionaries in the save store. A load gives none for a key without text.
namespace PrefsUtils {

template <class T>
Status SetClass(std::string_view key, const T& value)
{
    return StringFastPrefs::Set(key, ToJson(value));
}

template <class T>
Status SetList(std::string_view key, std::vector<T> value)
{
    return SetClass(key, JsonSerialization<T>{std::move(value)});
}

template <class TKey, class TValue>
Status SetDict(std::string_view key, const std::map<TKey, TValue>& value)
{
    return SetClass(key, JsonSerialization<TKey, TValue>(value));
}

/// Parses the key's text as `Stored` and gives what `unwrap` makes of it.
template <class T, class Stored, class Unwrap>
Result<std::optional<T>> LoadAs(std::string_view key, Unwrap unwrap)
{
    const Result<std::string> text = StringFastPrefs::Get(key);
    if (!text)
        return text.Error();
    if (text->empty())
        return std::nullopt;
    const Result<Stored> stored = FromJson<Stored>(*text);
    if (!stored)
        return stored.Error();
    return std::optional<T>(std::invoke(unwrap, *stored));
}

template <class T>
Result<std::optional<T>> LoadClass(std::string_view key)
{
    return LoadAs<T, T>(key, std::identity{});
}

template <class T>
Result<std::optional<std::vector<T>>> LoadList(std::string_view key)
{
    return LoadAs<std::vector<T>, JsonSerialization<T>>(key, &JsonSerialization<T>::ToList);
}

template <class TKey, class TValue>
Result<std::optional<std::map<TKey, TValue>>> LoadDict(std::string_view key)
{
    using Stored = JsonSerialization<TKey, TValue>;
    return LoadAs<std::map<TKey, TValue>, Stored>(key, &Stored::ToDictionary);
}

/// Starts writing what has changed and returns at once.
inline void Flush(StringFastPrefs::SaveCompleted onCompleted)
{
    StringFastPrefs::FlushAll(false, std::move(onCompleted));
}

} // namespace PrefsUtils

/// Any one JSON value in the save store, without a wrapper.
namespace FastPrefsUtils {

template <class T>
Status Set(std::string_view key, const T& value)
{
    return PrefsUtils::SetClass(key, value);
}

template <class T>
Result<std::optional<T>> Load(std::string_view key)
{
    return PrefsUtils::LoadClass<T>(key);
}

using PrefsUtils::Flush;
using StringFastPrefs::DeleteAll;

} // namespace FastPrefsUtils

} // namespace CommonLibrary
