#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace Platform {

/// A list without a size limit that stays off the heap while it holds no more than `InlineCapacity` values.
template <class T, std::size_t InlineCapacity>
class SmallVector {
public:
    using value_type = T;

    void push_back(const T& value)
    {
        if (spilled.empty() && count < InlineCapacity) {
            items[count++] = value;
            return;
        }
        spilled.insert(spilled.end(), items.begin(), items.begin() + count);
        spilled.push_back(value);
        count = 0;
    }
    void clear() { Truncate(0); }

    /// Keeps no more than the first `maxSize` values.
    void Truncate(std::size_t maxSize)
    {
        count = std::min(count, maxSize);
        if (spilled.size() > maxSize)
            spilled.resize(maxSize);
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        Truncate(static_cast<std::size_t>(std::remove_if(begin(), end(), predicate) - begin()));
    }

    std::size_t size() const { return count + spilled.size(); }
    bool empty() const { return size() == 0; }
    T* begin() { return spilled.empty() ? items.data() : spilled.data(); }
    T* end() { return begin() + size(); }
    const T* begin() const { return spilled.empty() ? items.data() : spilled.data(); }
    const T* end() const { return begin() + size(); }
    const T& front() const { return *begin(); }
    T& operator[](std::size_t index) { return begin()[index]; }
    const T& operator[](std::size_t index) const { return begin()[index]; }

private:
    // The values are all in `items` or all in `spilled`; the other one is then empty.
    std::array<T, InlineCapacity> items{};
    std::size_t count = 0;
    std::vector<T> spilled;
};

} // namespace Platform
