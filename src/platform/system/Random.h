#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace Platform {

/// A seedable generator that gives the same sequence on every machine.
class RandomSource {
public:
    /// Starts from a seed that differs every time.
    RandomSource();
    explicit RandomSource(uint64_t seed) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }
    uint64_t Next();

    /// An integer from `min` up to but not including `max`; `min` when there is none.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A number from 0 up to but not including 1.
    float Value();
    Vector3 InsideUnitSphere();

    /// Puts the items in a uniformly random order.
    template <class Items>
    void Shuffle(Items& items)
    {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

namespace Random {

/// The generator for rolls and weighted picks.
RandomSource& Global();
/// The generator for random orders and picks that must not draw from the global one.
RandomSource& Shuffler();
/// The generator for what is only seen or heard, so that drawing a frame never changes a game.
RandomSource& Cosmetic();

/// An unpredictable integer from 0 up to but not including `max`, for codes and passwords.
uint32_t SecureBelow(uint32_t max);

} // namespace Random
} // namespace Platform
