#pragma once

#include "core/base/Namespaces.h"
#include "platform/ui/Button.h"

/// A button's clicks with their guards, and its long presses. The streams end with the button.
namespace CommonLibrary::UIComponentExtensions {

/// A click passes, then those of the next `frame` frames are dropped. Throws `std::invalid_argument` when negative.
Stream<> OnClickAsObservableWithFrame(Button& button, int frame);
/// A click passes, then those of the next `time` seconds of game time are dropped.
Stream<> OnClickAsObservableWithTime(Button& button, float time);
/// One event for each press of a single, steady finger that lasts `longPressTime` times 30 frames.
Stream<> OnLongPressAsObservable(Button& button, float longPressTime);
/// Clicks throttled by `time`, without the release that ends a long press.
Stream<> OnClickAsObservableSafety(Button& button, float time, float longPressTime);

} // namespace CommonLibrary::UIComponentExtensions
