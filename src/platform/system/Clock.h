#pragma once

#include <cstdint>

namespace Platform {

/// A local time, or a span of time, in units of 100 ns. Times count from the start of the year 1.
using Ticks = int64_t;

inline constexpr Ticks ticksPerMillisecond = 10'000;
inline constexpr Ticks ticksPerSecond = 1000 * ticksPerMillisecond;
inline constexpr Ticks ticksPerMinute = 60 * ticksPerSecond;
inline constexpr Ticks ticksPerHour = 60 * ticksPerMinute;
inline constexpr Ticks ticksPerDay = 24 * ticksPerHour;
/// The last tick of the year 9999.
inline constexpr Ticks latestTicks = 3'652'059 * ticksPerDay - 1;

/// A local time as a calendar and a clock show it.
struct DateTime {
    static DateTime FromTicks(Ticks ticks);
    Ticks ToTicks() const;

    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// The wall clock.
namespace Clock {

Ticks Now();

/// Takes the clock off the system's: from `now` on it moves only with the engine's steps.
void Set(Ticks now);
bool IsStepped();

} // namespace Clock

/// The time of the frame loop, in seconds. Game time follows the time scale; real time does not.
namespace Time {

/// How many frames have begun.
int64_t Frame();
float Delta();
float RealDelta();
inline float Delta(bool isRealtime)
{
    return isRealtime ? RealDelta() : Delta();
}
double Elapsed();
double RealElapsed();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Begins a frame; the engine calls it.
void Advance(float realDelta);

} // namespace Time
} // namespace Platform
