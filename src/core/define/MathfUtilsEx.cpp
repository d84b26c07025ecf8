/*
 * Turns a linear share into a quadratic or cubic eased one; other ease types give the share back
 * unchanged.
 */
#include "core/define/MathfUtilsEx.h"

float MathfUtilsEx::GetMovingRateByEaseType(float movingRate, CommonLibrary::TweenEaseType easeType)
{
    using enum CommonLibrary::TweenEaseType;
    const float t = movingRate;
    switch (easeType) {
    case EaseIn: return t * t;
    case EaseOut: return (2 - t) * t;
    case EaseInOut: return t * t * (3 - 2 * t);
    default: return t;
    }
}
