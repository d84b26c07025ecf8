#pragma once

#include "core/base/TimedStreamExtensions.h"

namespace MathfUtilsEx {

/// The eased share of the way at that share of the time.
float GetMovingRateByEaseType(float movingRate, CommonLibrary::TweenEaseType easeType);

} // namespace MathfUtilsEx
