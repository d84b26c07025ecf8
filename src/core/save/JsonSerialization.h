/*
 * Gives dictionaries and lists a JSON form with named fields. A dictionary is split into two
 * parallel vectors and joined again by index, and leaving out TValue selects the list form.
 */
#pragma once

#include "core/base/Namespaces.h"
#include "platform/storage/JsonFields.h"

#include <map>

namespace CommonLibrary {

/// A dictionary as it is stored: {"keys":[...],"values":[...]}.
template <class TKey, class TValue = void>
struct JsonSerialization {
    // The constructor below would otherwise suppress the default one.
    JsonSerialization() = default;
    explicit JsonSerialization(const std::map<TKey, TValue>& target)
    {
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Keys or values without a partner are dropped.
    std::map<TKey, TValue> ToDictionary() const
    {
        std::map<TKey, TValue> target;
        // Of duplicate keys the first wins: keys [1, 1] with values [5, 6] give {1: 5}.
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
            target.emplace(keys[i], values[i]);
        return target;
    }

    static void Describe(JsonFields<JsonSerialization>& fields)
    {
        fields.Require("keys", &JsonSerialization::keys);
        fields.Require("values", &JsonSerialization::values);
    }

    // The key and the value at the same index belong together.
    std::vector<TKey> keys;
    std::vector<TValue> values;
};

/// A list as it is stored: {"target":[...]}.
template <class T>
struct JsonSerialization<T, void> {
    // The reference points into this record, so copy the list if it has to outlive it.
    const std::vector<T>& ToList() const { return target; }

    static void Describe(JsonFields<JsonSerialization>& fields)
    {
        fields.Require("target", &JsonSerialization::target);
    }

    std::vector<T> target;
};

} // namespace CommonLibrary
