#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Platform {

/// Where an object lies within its parent: position, rotation and scale, and the anchored rectangle that the UI uses.
///
/// The anchors are two corners in shares of the parent's rectangle (0 0 is its bottom left). The object's size is the
/// span between them plus the size delta; its pivot, a share of its own rectangle, lies at the anchored position from
/// the matching point of that span. Outside the UI all rectangles are empty and this is plain local position.
class Transform {
public:
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return rotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEulerAngles() const { return eulerAngles ? *eulerAngles : ToEuler(rotation); }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return scale; }
    void SetLocalScale(Vector3 value) { Change(scale, value); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    /// The scale in the world, leaving aside any shear.
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * worldRight; }
    Vector3 Up() const { return Rotation() * worldUp; }
    Vector3 Forward() const { return Rotation() * worldForward; }
    /// Turns its z towards a point of the world. A point where it already stands changes nothing.
    void LookAt(Vector3 point, Vector3 up = worldUp);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// Gives zero for an object that is scaled to nothing.
    Vector3 InverseTransformPoint(Vector3 world) const;

    Vector2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vector2 position) { Change(offset, {position, offset.z}); }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    Rect Anchors() const { return anchors; }
    void SetAnchors(Rect value) { Change(anchors, value); }

    /// Its rectangle in its own space, where the pivot is the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vector2 value) { SetSizeDelta(value - AnchorSpan().Size()); }
    /// Sets the distances of its edges from the anchors (left, top, right, bottom), along the axes that stretch.
    void SetMargins(Vector4 margins);

protected:
    virtual ~Transform() = default;

    void SetParentTransform(const Transform* value);
    /// Forgets what was worked out from its own and its parents' placement.
    void Invalidate();
    virtual void InvalidateChildren() = 0;

    /// The anchored position and z.
    Vector3 offset{0};

    template <class T>
    void Change(T& field, const T& value)
    {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

private:
    Rect AnchorSpan() const;
    Vector3 AnchorPoint() const;

    const Transform* parentTransform = nullptr;
    Quaternion rotation = noRotation;
    /// The angles as they were last set, which a quaternion cannot give back.
    std::optional<Vector3> eulerAngles;
    Vector3 scale{1};
    Rect anchors{Vector2(0.5f), Vector2(0.5f)};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{0};

    mutable std::optional<Vector2> size;
    mutable std::optional<Matrix4> localToWorld;
};

} // namespace Platform
