#pragma once

#include "content/master/RowView.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Sorvanta {

/// Packs a key of two columns into one number.
template <class First, class Second>
constexpr std::int64_t PairKey(First first, Second second)
{
    return (static_cast<std::int64_t>(first) << 32) | static_cast<std::uint32_t>(second);
}

/// Finds the first shown row with a key, as a walk through the table would.
template <class Row>
class RowIndex {
public:
    /// Rows must be added in table order and outlive the index.
    void Add(std::int64_t key, const Row& row)
    {
        Entry& entry = entries.try_emplace(key, Entry{&row, nullptr}).first->second;
        if (!entry.firstReleased && IsRowShown(row, false))
            entry.firstReleased = &row;
    }

    void AddAll(const std::vector<Row>& rows, int Row::*keyColumn = &Row::id)
    {
        for (const Row& row : rows)
            Add(row.*keyColumn, row);
    }

    const Row* Find(std::int64_t key, bool showUnReleasedData) const
    {
        const auto found = entries.find(key);
        if (found == entries.end())
            return nullptr;
        return showUnReleasedData ? found->second.first : found->second.firstReleased;
    }

private:
    struct Entry {
        const Row* first;
        const Row* firstReleased;
    };

    std::unordered_map<std::int64_t, Entry> entries;
};

} // namespace Sorvanta
