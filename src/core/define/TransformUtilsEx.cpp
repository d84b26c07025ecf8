/*
 * Describes a turn about a pivot in cylindrical terms: height, horizontal radius and angle.
 */
#include "core/define/TransformUtilsEx.h"

#include <cmath>

using namespace Platform;

namespace TransformUtilsEx {
namespace {

constexpr float fullTurn = 360;
constexpr float radiansPerDegree = 0.017453292f;

float RadiusOf(const Transform& pivot, Vector3 point)
{
    const Vector3 offset = point - pivot.Position();
    return std::hypot(offset.x, offset.z);
}

/// In degrees, 0 to 360. The point is taken at ground level, whatever the pivot's own height.
float AngleOf(const Transform& pivot, Vector3 point)
{
    const Vector3 direction = Normalized(Vector3(point.x, 0, point.z) - pivot.Position());
    // A point without a direction from the pivot counts as lying on the right axis.
    const float cosine = direction == Vector3(0) ? 1 : glm::dot(pivot.Right(), direction);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    // The arc cosine covers only half a turn, so the side decides: 90 degrees behind the pivot
    // becomes 270.
    return IsPosInFrontOfFocusTr(pivot, point) ? angle : fullTurn - angle;
}

} // namespace

RotationValue GetRotationValue(const Transform& pivotTr, Vector3 fromPos, Vector3 toPos, bool isClockwise)
{
    float from = AngleOf(pivotTr, fromPos);
    float to = AngleOf(pivotTr, toPos);
    // Angles must rise on this way round: 350 to 10 becomes 350 to 370. Clockwise they must fall,
    // so 10 to 350 becomes 370 to 350.
    if (!isClockwise && from > to)
        to += fullTurn;
    if (isClockwise && to > from)
        from += fullTurn;
    return {.fromY = fromPos.y,
            .toY = toPos.y,
            .fromR = RadiusOf(pivotTr, fromPos),
            .toR = RadiusOf(pivotTr, toPos),
            .fromAngle = from * radiansPerDegree,
            .toAngle = to * radiansPerDegree};
}

bool IsPosInFrontOfFocusTr(const Transform& pivotTr, Vector3 pos)
{
    return pivotTr.InverseTransformPoint(pos).z > 0;
}

} // namespace TransformUtilsEx
