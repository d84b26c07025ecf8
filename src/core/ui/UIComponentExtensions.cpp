/*
 * Builds guarded click and long-press streams from a button's raw events. The plain click guards
 * only throttle. `OnClickAsObservableSafety` also listens to the long-press stream, which judges
 * each press by frames, to drop the click that follows a long press.
 */
#include "core/ui/UIComponentExtensions.h"

#include "core/base/InputManager.h"
#include "platform/system/Clock.h"

#include <stdexcept>

namespace CommonLibrary::UIComponentExtensions {
namespace {

constexpr int framesPerSecond = 30;
/// A finger that has moved this many pixels is not holding still.
constexpr float largestDrift = 30;

/// Follows the press that has just begun: one event if it lasts and stays in place.
Stream<> JudgePress(Button& button, int frames)
{
    // Frames without a single finger are not counted, but do not end the press. `Take` stands
    // before the drift test, so a press is judged once: one that has drifted too far by then gives
    // nothing, even if the finger returns.
    return EveryFrame(Phase::PreLate)
        .Where([&button] { return button.IsRunning() && InputManager::IsSingleTap(); })
        .Select([start = std::optional<Vector2>()]() mutable {
            start = start.value_or(InputManager::SinglePosition());
            return glm::distance(*start, InputManager::SinglePosition());
        })
        .Skip(frames)
        .Take(1)
        .Where([](float drift) { return drift < largestDrift; })
        .AsUnit();
}

} // namespace

Stream<> OnClickAsObservableWithFrame(Button& button, int frame)
{
    if (frame < 0)
        throw std::invalid_argument("frameCount");
    return ThrottleFirstFrames(button.OnClick(), frame);
}

Stream<> OnClickAsObservableWithTime(Button& button, float time)
{
    return ThrottleFirstSeconds(button.OnClick(), time);
}

Stream<> OnLongPressAsObservable(Button& button, float longPressTime)
{
    // Rounds down: 0.5 gives 15 frames, 0.25 gives 7.
    const int frames = static_cast<int>(longPressTime * framesPerSecond);
    return button.OnPointerDown().Pipe<Unit>([&button, frames](Unit, const Observer<>& out) {
        const Subscription press = JudgePress(button, frames).Subscribe([out] { out.Next(); }).AddTo(out);
        // A release before the judged frame ends the press without an event.
        button.OnPointerUp().Subscribe([press] { press.Dispose(); }).AddTo(press);
        button.Own(press);
    });
}

Stream<> OnClickAsObservableSafety(Button& button, float time, float longPressTime)
{
    struct Pass {
        bool hasSeenPointerDown = false;
        double quietUntil = 0;
    };
    return Stream<>(button.Bound([&button, time, longPressTime](const Observer<>& out) {
        // Made for each subscriber, so that two of them do not throttle each other.
        const auto pass = std::make_shared<Pass>();
        button.OnPointerDown().Subscribe([pass] { pass->hasSeenPointerDown = true; }).AddTo(out);
        // Forgets the pointer-down, so the click on release fails the test below. It also resets
        // `quietUntil`, so the next press is not throttled.
        OnLongPressAsObservable(button, longPressTime).Subscribe([pass] { *pass = {}; }).AddTo(out);
        const auto passes = [pass, time] {
            if (!pass->hasSeenPointerDown || Time::Elapsed() < pass->quietUntil)
                return false;
            // Only a click that passes moves the limit. With a `time` of 0.5, a click at 10.0
            // passes, one at 10.3 is dropped and one at 10.5 passes.
            pass->quietUntil = Time::Elapsed() + time;
            return true;
        };
        button.OnClick().Where(passes).Feed(out);
    }));
}

} // namespace CommonLibrary::UIComponentExtensions
