#pragma once

#include <cstddef>
#include <iterator>
#include <span>

namespace Sorvanta {

/// Whether the row may be seen: it is released, the table has no released flag, or the switch is on.
template <class Row>
bool IsRowShown(const Row& row, bool showUnReleasedData)
{
    if constexpr (requires { row.isReleased; })
        return showUnReleasedData || row.isReleased == 1;
    else
        return true;
}

/// The shown rows of a table, or of one group in it, in table order. It copies nothing and reads the switch as it goes.
template <class Row>
class RowView {
public:
    class Iterator;

    RowView() = default;
    RowView(std::span<const Row> rows, const bool& showUnReleasedData, int Row::*groupColumn = nullptr, int group = 0)
        : rows(rows), showUnReleasedData(&showUnReleasedData), groupColumn(groupColumn), group(group)
    {
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, rows.size()}; }
    bool empty() const { return begin() == end(); }
    std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

private:
    bool Holds(const Row& row) const
    {
        return IsRowShown(row, *showUnReleasedData) && (!groupColumn || row.*groupColumn == group);
    }

    std::span<const Row> rows;
    const bool* showUnReleasedData = nullptr;
    int Row::*groupColumn = nullptr;
    int group = 0;
};

/// Holds its own copy of the view, so that it outlives a temporary one.
template <class Row>
class RowView<Row>::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;

    Iterator() = default;
    Iterator(const RowView& view, std::size_t index) : view(view), index(index) { SkipHidden(); }

    const Row& operator*() const { return view.rows[index]; }
    const Row* operator->() const { return &view.rows[index]; }
    bool operator==(const Iterator& other) const { return index == other.index; }
    Iterator& operator++()
    {
        ++index;
        SkipHidden();
        return *this;
    }
    Iterator operator++(int)
    {
        Iterator before = *this;
        ++*this;
        return before;
    }

private:
    void SkipHidden()
    {
        while (index < view.rows.size() && !view.Holds(view.rows[index]))
            ++index;
    }

    RowView view;
    std::size_t index = 0;
};

} // namespace Sorvanta
