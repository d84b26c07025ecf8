/*
 * Turns button input into streams and binds them to actions through Listen. OnClick is built on
 * Clicks, so an owner who takes the stream instead gets the same throttling. That throttle counts
 * frames, so its real length follows the frame rate, while the dialog, tap and long press limits
 * are in seconds.
 */
#include "core/ui/View.h"

#include "core/ui/UIComponentExtensions.h"

namespace Sorvanta {
namespace {

using namespace UIComponentExtensions;

constexpr float dialogThrottleSeconds = 0.5f;
constexpr float tapThrottleSeconds = 0.2f;
constexpr float longPressSeconds = 0.5f;

} // namespace

Subscription View::OnClick(const Ref<Button>& button, Action action, int throttleFrames)
{
    return Listen(Clicks(button, throttleFrames), std::move(action));
}

Subscription View::OnDialogClick(const Ref<Button>& button, Action action)
{
    return Listen(OnClickAsObservableWithTime(*button, dialogThrottleSeconds), std::move(action));
}

Subscription View::OnLongPress(const Ref<Button>& button, Action action)
{
    return Listen(OnLongPressAsObservable(*button, longPressSeconds), std::move(action));
}

Stream<> View::Clicks(const Ref<Button>& button, int throttleFrames)
{
    return OnClickAsObservableWithFrame(*button, throttleFrames);
}

Stream<> View::SafeClicks(Button& button)
{
    return OnClickAsObservableSafety(button, tapThrottleSeconds, longPressSeconds);
}

} // namespace Sorvanta
