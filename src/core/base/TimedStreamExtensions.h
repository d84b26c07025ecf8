#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Enum.h"
#include "platform/streams/Owner.h"

#include <cstdint>

namespace CommonLibrary {

NAMED_ENUM(TweenEaseType, Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3);

/// Counters that give one value a frame and belong to their owner. Each completes in the frame that reaches its
/// duration, without a value: whoever needs the exact end value sets it on completion.
namespace TimedStreamExtensions {

/// The seconds so far.
Stream<float> TimerAsObservable(Owner& owner, float duration, bool isRealtime = false);
/// The share of the duration so far.
Stream<float> CountupAsObservable(Owner& owner, float duration, bool isRealtime = false);
Stream<float> NumberCountAsObservable(Owner& owner, float start, float end, float duration, bool isRealtime = false);
Stream<int64_t> NumberCountAsObservable(Owner& owner, int64_t start, int64_t end, float duration,
                                        bool isRealtime = false);
Stream<float> TweenAsObservable(Owner& owner, float start, float end, float duration, TweenEaseType easeType,
                                bool isRealtime = false);

/// One event in each frame, just ahead of the components' late updates.
Stream<> PreLateStepAsObservable(Owner& owner);

} // namespace TimedStreamExtensions
} // namespace CommonLibrary
