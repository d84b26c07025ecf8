/*
 * Works out where an object lies from its anchors, offset, rotation and scale, relative to its
 * parent's. Size and world matrix are computed on demand and cached, and asking a child fills the
 * caches of its parents. Setters go through Change or call Invalidate, which clears the caches
 * from here down.
 */
#include "platform/scene/Transform.h"

#include <cmath>

namespace Platform {

Vector3 Transform::LocalPosition() const
{
    return AnchorPoint() + offset;
}

void Transform::SetLocalPosition(Vector3 position)
{
    // Only the distance from the anchor point is stored, so the object moves along when the
    // parent's rectangle changes.
    Change(offset, position - AnchorPoint());
}

void Transform::SetLocalRotation(Quaternion value)
{
    eulerAngles.reset();
    Change(rotation, value);
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    Change(rotation, FromEuler(degrees));
    // Kept even when the rotation is unchanged: 370 degrees reads back as 370, though it turns the
    // object just as 10 does.
    eulerAngles = degrees;
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    return parentTransform ? parentTransform->Rotation() * rotation : rotation;
}

void Transform::SetRotation(Quaternion value)
{
    SetLocalRotation(parentTransform ? glm::normalize(glm::conjugate(parentTransform->Rotation()) * value) : value);
}

Vector3 Transform::LossyScale() const
{
    return parentTransform ? parentTransform->LossyScale() * scale : scale;
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    if (const Vector3 direction = Normalized(point - Position()); direction != Vector3(0))
        SetRotation(LookRotation(direction, up));
}

const Matrix4& Transform::LocalToWorld() const
{
    if (!localToWorld) {
        Matrix4 local = glm::mat4_cast(rotation);
        // Scaling the columns applies scale before rotation; the fourth column then adds the
        // position.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= scale[axis];
        local[3] = Vector4(LocalPosition(), 1);
        localToWorld = parentTransform ? parentTransform->LocalToWorld() * local : local;
    }
    return *localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector3 local = glm::inverse(LocalToWorld()) * Vector4(world, 1);
    // A scale of zero leaves no inverse, and a single infinity or NaN among the three makes the
    // sum non-finite.
    return std::isfinite(local.x + local.y + local.z) ? local : Vector3(0);
}

Rect Transform::GetRect() const
{
    const Vector2 whole = Size();
    return {-pivot * whole, (1.0f - pivot) * whole};
}

Vector2 Transform::Size() const
{
    if (!size)
        size = AnchorSpan().Size() + sizeDelta;
    return *size;
}

void Transform::SetMargins(Vector4 margins)
{
    // y points up, so bottom is the near edge and top the far one. Left 10 and right 30 with pivot
    // 0.5 give a size delta of -40 and an offset of 10 - 20 = -10.
    const Vector2 before{margins.x, margins.w};
    const Vector2 after{margins.z, margins.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors.min[axis] != anchors.max[axis]) {
            sizeDelta[axis] = -before[axis] - after[axis];
            offset[axis] = before[axis] + sizeDelta[axis] * pivot[axis];
        }
    }
    Invalidate();
}

void Transform::SetParentTransform(const Transform* value)
{
    parentTransform = value;
    Invalidate();
}

void Transform::Invalidate()
{
    // A child can only have worked something out by asking its parent, so a clean slate here means one below too.
    if (!size && !localToWorld)
        return;
    size.reset();
    localToWorld.reset();
    InvalidateChildren();
}

Rect Transform::AnchorSpan() const
{
    const Rect parent = parentTransform ? parentTransform->GetRect() : Rect{};
    return {parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
}

Vector3 Transform::AnchorPoint() const
{
    const Rect span = AnchorSpan();
    // In a parent spanning -100 to 100, anchors both at 1 give 100; an offset of -10 then puts the
    // pivot at 90.
    return {span.min + span.Size() * pivot, 0};
}

} // namespace Platform
