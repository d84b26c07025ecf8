/*
 * Provides repeatable generators and, apart from them, secure numbers from the system. The three
 * shared generators each have their own state, seeded from secure bits, so drawing from one leaves
 * the sequences of the others unchanged. Ranges, floats and points all derive from `Next`.
 */
#include "platform/system/Random.h"

#include "platform/base/Log.h"
#include "platform/base/Singletons.h"

#include <unistd.h>

namespace Platform {
namespace {

uint64_t SecureBits()
{
    uint64_t bits = 0;
    if (getentropy(&bits, sizeof bits) != 0)
        Log::Fatal("the system has no source of secure random numbers");
    return bits;
}

struct Sources {
    RandomSource global;
    RandomSource shuffler;
    RandomSource cosmetic;
};

} // namespace

RandomSource::RandomSource() : state(SecureBits()) {}

uint64_t RandomSource::Next()
{
    // SplitMix64: neighbouring seeds, such as two readings of the clock, give unrelated sequences.
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max)
{
    // An empty range draws nothing, so the sequence does not advance.
    if (max <= min)
        return min;
    // Of 64 bits, the remainder's bias is below one part in four billion.
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomSource::Value()
{
    constexpr int mantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1 and is never rounded
    // up to it.
    return static_cast<float>(Next() >> (64 - mantissaBits)) / (1 << mantissaBits);
}

Vector3 RandomSource::InsideUnitSphere()
{
    while (true) {
        // Points are drawn from the cube until one falls in the sphere, so the number of draws
        // varies. The braces fix their order as x, y, z.
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

RandomSource& Random::Global()
{
    return Singleton<Sources>().global;
}

RandomSource& Random::Shuffler()
{
    return Singleton<Sources>().shuffler;
}

RandomSource& Random::Cosmetic()
{
    return Singleton<Sources>().cosmetic;
}

uint32_t Random::SecureBelow(uint32_t max)
{
    return max == 0 ? 0 : static_cast<uint32_t>(SecureBits() % max);
}

} // namespace Platform
