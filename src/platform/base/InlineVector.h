#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

namespace Platform {

/// A list of at most `Capacity` values that never touches the heap. Exceeding the capacity is a programming error.
template <class T, std::size_t Capacity>
class InlineVector {
public:
    using value_type = T;

    InlineVector() = default;
    InlineVector(std::initializer_list<T> values)
    {
        for (const T& value : values)
            push_back(value);
    }

    void push_back(const T& value)
    {
        assert(count < Capacity);
        items[count++] = value;
    }
    void clear() { count = 0; }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[count - 1]; }
    T& operator[](std::size_t index)
    {
        assert(index < count);
        return items[index];
    }
    const T& operator[](std::size_t index) const
    {
        assert(index < count);
        return items[index];
    }

private:
    std::array<T, Capacity> items{};
    std::size_t count = 0;
};

} // namespace Platform
