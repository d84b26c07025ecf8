/*
 * Keeps the frame loop's time and the wall clock in one shared state. Advance moves the frame
 * number, both deltas and both totals together, so readers within a frame see the same values. The
 * wall clock reads the system until Clock::Set gives it a time; after that only Advance and
 * further calls to Set move it.
 */
#include "platform/system/Clock.h"

#include "platform/base/Singletons.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace Platform {
namespace {

namespace chrono = std::chrono;

// Ticks from the start of the year 1 to the start of 1970, where the system's and the chrono
// library's counts begin.
constexpr Ticks unixEpoch = 719'162 * ticksPerDay;

struct State {
    std::optional<Ticks> steppedNow;
    int64_t frame = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    // Totals are doubles because a float would soon grow too coarse to add a frame's small delta
    // accurately.
    double elapsed = 0;
    double realElapsed = 0;
};

State& Current()
{
    return Singleton<State>();
}

Ticks SystemNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // The zone offset, in seconds, makes the time local. A tick is 100 ns, so 250 ns gives 2
    // ticks.
    return unixEpoch + (now.tv_sec + local.tm_gmtoff) * ticksPerSecond + now.tv_nsec / 100;
}

} // namespace

DateTime DateTime::FromTicks(Ticks ticks)
{
    ticks = std::clamp<Ticks>(ticks, 0, latestTicks);
    // Tick 0 is day 0 here, which becomes day -719162 for chrono: 1 January of the year 1.
    const chrono::year_month_day date{chrono::sys_days(chrono::days(ticks / ticksPerDay - unixEpoch / ticksPerDay))};
    // Takes the remainder within the larger unit, then counts smaller units: at 01:30 the minutes
    // are 90 % 60 = 30. What is left below a millisecond is dropped, so converting back can give
    // an earlier tick.
    const auto part = [ticks](Ticks unit, Ticks whole) { return static_cast<int>(ticks % whole / unit); };
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            part(ticksPerHour, ticksPerDay),
            part(ticksPerMinute, ticksPerHour),
            part(ticksPerSecond, ticksPerMinute),
            part(ticksPerMillisecond, ticksPerSecond)};
}

Ticks DateTime::ToTicks() const
{
    // A day past the month's end runs on, so 31 April counts as 1 May; the month must be 1 to 12.
    const chrono::sys_days date = chrono::year(year) / month / day;
    return unixEpoch + date.time_since_epoch().count() * ticksPerDay + hour * ticksPerHour + minute * ticksPerMinute +
           second * ticksPerSecond + millisecond * ticksPerMillisecond;
}

Ticks Clock::Now()
{
    return IsStepped() ? *Current().steppedNow : SystemNow();
}

void Clock::Set(Ticks now)
{
    Current().steppedNow = now;
}

bool Clock::IsStepped()
{
    return Current().steppedNow.has_value();
}

int64_t Time::Frame()
{
    return Current().frame;
}

float Time::Delta()
{
    return Current().delta;
}

float Time::RealDelta()
{
    return Current().realDelta;
}

double Time::Elapsed()
{
    return Current().elapsed;
}

double Time::RealElapsed()
{
    return Current().realElapsed;
}

float Time::Scale()
{
    return Current().scale;
}

void Time::SetScale(float scale)
{
    // A negative scale becomes 0, which stops game time while real time goes on.
    Current().scale = std::max(0.0f, scale);
}

void Time::Advance(float realDelta)
{
    State& state = Current();
    ++state.frame;
    state.realDelta = realDelta;
    state.delta = realDelta * state.scale;
    state.realElapsed += state.realDelta;
    state.elapsed += state.delta;
    // A stepped clock ignores the time scale. Rounding turns a sixtieth of a second into 166667
    // ticks, where truncation would lose part of a tick each frame.
    if (state.steppedNow)
        *state.steppedNow += std::llround(double{realDelta} * ticksPerSecond);
}

} // namespace Platform
