#pragma once

#include <algorithm>
#include <type_traits>

namespace CommonLibrary {

/// The first record that `matches`, or null. The pointer is good until the list changes.
template <class List, class Predicate>
auto* FindRecord(List& list, Predicate matches)
{
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

/// The first record whose `field` is `key`, or null.
template <class List, class Record, class Key>
auto* FindRecord(List& list, Key Record::*field, std::type_identity_t<Key> key)
{
    return FindRecord(list, [&](const Record& record) { return record.*field == key; });
}

} // namespace CommonLibrary
