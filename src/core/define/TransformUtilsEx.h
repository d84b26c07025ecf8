#pragma once

#include "platform/scene/Transform.h"

/// The start and end of an orbit: heights, horizontal radii, and angles in radians from the pivot's right axis.
struct RotationValue {
    float fromY = 0;
    float toY = 0;
    float fromR = 0;
    float toR = 0;
    float fromAngle = 0;
    float toAngle = 0;
};

namespace TransformUtilsEx {

/// The orbit about the pivot between two points. Going from the first angle to the second turns the way asked for.
RotationValue GetRotationValue(const Platform::Transform& pivotTr, Platform::Vector3 fromPos, Platform::Vector3 toPos,
                               bool isClockwise);
bool IsPosInFrontOfFocusTr(const Platform::Transform& pivotTr, Platform::Vector3 pos);

} // namespace TransformUtilsEx
