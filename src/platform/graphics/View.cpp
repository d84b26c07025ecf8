/*
 * Tests a sphere against clip planes taken from the camera's matrix.
 */
#include "platform/graphics/View.h"

namespace Platform {

bool View::Sees(Vector3 center, float radius) const
{
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // The planes are not normalised, so the radius is scaled by the normal's length
            // instead.
            if (glm::dot(plane, Vector4(center, 1)) < -radius * glm::length(Vector3(plane)))
                return false;
        }
    }
    return true;
}

} // namespace Platform
