#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A shape that rays can hit while it runs. What it stands for is told by its object's tag.
class Collider : public Component {
public:
    /// How many lengths of the ray's direction away it enters the shape; both are in the collider's own space.
    virtual std::optional<float> Entry(const Ray& local) const = 0;

    Vector3 center{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);
    std::optional<float> Entry(const Ray& local) const override;

    Vector3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);
    std::optional<float> Entry(const Ray& local) const override;

    float radius = 0.5f;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance;
};

namespace Physics {

/// The nearest collider that the ray enters within the distance. One that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

} // namespace Physics
} // namespace Platform
