/*
 * Turns the engine's frame steps into streams. EmitPhase fires the shared subject of a step, and
 * the timers and conditions filter the update subject. Time::Advance must raise the frame number
 * before the update step is emitted, or new subscriptions hear nothing. Counters sit inside the
 * filters, so each subscription counts for itself.
 */
#include "platform/streams/FrameStreams.h"

#include "platform/base/Singletons.h"
#include "platform/streams/Subject.h"
#include "platform/system/Clock.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

// Thirty frames of a sixtieth of a second must count as half a second, whichever way they were rounded.
constexpr double timeTolerance = 1e-5;

// Layout must stay the last phase, since the array takes its size from it.
struct Phases {
    Subject<>& operator[](Phase phase) { return subjects.at(static_cast<size_t>(phase)); }

    std::array<Subject<>, static_cast<size_t>(Phase::Layout) + 1> subjects;
};

} // namespace

Stream<> EveryFrame(Phase phase)
{
    if (phase != Phase::Update)
        return Singleton<Phases>()[phase];
    return Stream<>([](Observer<> out) {
        // Subscribing in frame 7, even ahead of its update step, brings the first event in frame
        // 8.
        Singleton<Phases>()[Phase::Update]
            .Where([armedIn = Time::Frame()] { return Time::Frame() > armedIn; })
            .Feed(out);
    });
}

void EmitPhase(Phase phase)
{
    Singleton<Phases>()[phase].Emit();
}

Stream<> AfterFrames(int frames)
{
    // For 3 frames, two events are skipped and the third is taken; zero or less acts as 1.
    return EveryFrame().Skip(std::max(frames - 1, 0)).Take(1);
}

Stream<> AfterSeconds(float seconds, bool isRealtime)
{
    return EverySeconds(seconds, isRealtime).Take(1);
}

Stream<> EverySeconds(float seconds, bool isRealtime)
{
    return EveryFrame().Where([seconds, isRealtime, elapsed = 0.0]() mutable {
        elapsed += Time::Delta(isRealtime);
        if (elapsed + timeTolerance < seconds)
            return false;
        // The surplus carries over, but at most one period of it: with 0.5 seconds and a frame of
        // 1.3, the remaining 0.8 is cut to 0.5, so the next frame fires again.
        elapsed = std::clamp<double>(elapsed - seconds, 0, std::max(seconds, 0.0f));
        return true;
    });
}

Stream<> When(std::function<bool()> condition)
{
    return EveryFrame().Where(std::move(condition)).Take(1);
}

Stream<> ThrottleFirstFrames(const Stream<>& source, int frames)
{
    return source.Where([frames, opensAt = int64_t{0}]() mutable {
        if (Time::Frame() < opensAt)
            return false;
        // An event passed in frame 10 with 2 frames to drop reopens the gate in frame 13.
        opensAt = Time::Frame() + frames + 1;
        return true;
    });
}

Stream<> ThrottleFirstSeconds(const Stream<>& source, float seconds)
{
    return source.Where([seconds, opensAt = 0.0]() mutable {
        if (Time::Elapsed() + timeTolerance < opensAt)
            return false;
        opensAt = Time::Elapsed() + seconds;
        return true;
    });
}

} // namespace Platform
