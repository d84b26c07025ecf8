#pragma once

#include "platform/streams/Stream.h"

namespace Platform {

/// The steps of a frame that can be listened to, in their order.
enum class Phase { Input, Update, Animation, PreLate, Late, Layout };

/// One event in each frame. In the update step the first comes in the frame after the subscription; in the other
/// steps it comes when the step next begins.
Stream<> EveryFrame(Phase phase = Phase::Update);

/// Sends one step's events; the engine calls it.
void EmitPhase(Phase phase);

/// One event after that many frames (at least one), then completion.
Stream<> AfterFrames(int frames);
/// One event in the first update step by which the time has passed, then completion.
Stream<> AfterSeconds(float seconds, bool isRealtime = false);
/// An event each time that much more time has passed.
Stream<> EverySeconds(float seconds, bool isRealtime = false);
/// One event in the first update step in which the condition holds, then completion.
Stream<> When(std::function<bool()> condition);

/// Lets an event pass, then drops all those of the next `frames` frames.
Stream<> ThrottleFirstFrames(const Stream<>& source, int frames);
/// Lets an event pass, then drops all those of the next `seconds` of game time.
Stream<> ThrottleFirstSeconds(const Stream<>& source, float seconds);

/// What `read` gives: once on subscribing, then in each frame in which it has changed.
template <class Read>
auto EveryValueChanged(Read read)
{
    using T = std::remove_cvref_t<decltype(read())>;
    return Stream<T>([read](Observer<T> out) {
        T first = read();
        out.Next(first);
        const auto sendChange = [read = read, last = std::move(first)](Unit, const Observer<T>& to) mutable {
            if (decltype(auto) current = read(); !(current == last))
                to.Next(last = current);
        };
        EveryFrame().Pipe<T>(sendChange).Feed(out);
    });
}

} // namespace Platform
