/*
 * Builds the counters as a chain: elapsed seconds become a share of the duration, and that share
 * becomes the wanted number. `TimerAsObservable` alone decides when the counters end.
 * `PreLateStepAsObservable` stands apart and runs as long as its owner.
 */
#include "core/base/TimedStreamExtensions.h"

#include "core/base/ComponentExtension.h"
#include "core/define/MathfUtils.h"
#include "core/define/MathfUtilsEx.h"
#include "platform/system/Clock.h"

namespace CommonLibrary::TimedStreamExtensions {

Stream<float> TimerAsObservable(Owner& owner, float duration, bool isRealtime)
{
    return ComponentExtension::UpdateAsObservable(owner)
        .Select([isRealtime, elapsed = 0.0f]() mutable { return elapsed += Time::Delta(isRealtime); })
        .TakeWhile([duration](float elapsed) { return elapsed < duration; });
}

Stream<float> CountupAsObservable(Owner& owner, float duration, bool isRealtime)
{
    return TimerAsObservable(owner, duration, isRealtime).Select([duration](float elapsed) {
        // A duration of 0 never gets here, as the timer completes first.
        return elapsed / duration;
    });
}

Stream<float> NumberCountAsObservable(Owner& owner, float start, float end, float duration, bool isRealtime)
{
    return TweenAsObservable(owner, start, end, duration, TweenEaseType::Linear, isRealtime);
}

Stream<int64_t> NumberCountAsObservable(Owner& owner, int64_t start, int64_t end, float duration, bool isRealtime)
{
    return CountupAsObservable(owner, duration, isRealtime).Select([start, end](float progress) {
        // Worked out from `start` each time, so truncation does not add up.
        return MathfUtils::LerpLong(start, end, progress);
    });
}

Stream<float> TweenAsObservable(Owner& owner, float start, float end, float duration, TweenEaseType easeType,
                                bool isRealtime)
{
    return CountupAsObservable(owner, duration, isRealtime).Select([start, end, easeType](float progress) {
        return Lerp(start, end, MathfUtilsEx::GetMovingRateByEaseType(progress, easeType));
    });
}

Stream<> PreLateStepAsObservable(Owner& owner)
{
    return ComponentExtension::OwnedBy(owner, EveryFrame(Phase::PreLate));
}

} // namespace CommonLibrary::TimedStreamExtensions
