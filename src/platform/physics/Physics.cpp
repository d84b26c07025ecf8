/*
 * Finds what a ray hits by asking every running collider in turn. Colliders enter a shared list
 * when they begin to run and leave it when they cease. Raycast moves the ray into each collider's
 * own space, where Entry solves the shape, and keeps the nearest result.
 */
#include "platform/physics/Physics.h"

#include "platform/base/Singletons.h"
#include "platform/data/Fields.h"

namespace Platform {
namespace {

struct RunningColliders {
    std::vector<Collider*> all;
};

} // namespace

void Collider::OnEnable()
{
    Singleton<RunningColliders>().all.push_back(this);
}

void Collider::OnDisable()
{
    std::erase(Singleton<RunningColliders>().all, this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields)
{
    fields.Add("center", &BoxCollider::center);
    fields.Add("size", &BoxCollider::size);
}

// Cuts the ray with the pair of planes on each axis and keeps the stretch that lies between all of
// them. From z = -5 along +z, a box of size 1 at the origin gives middle 5 and reach 0.5, so it is
// entered at 4.5. The result is negative when the ray starts inside or past the box.
std::optional<float> BoxCollider::Entry(const Ray& local) const
{
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = center[axis] - local.origin[axis];
        const float half = size[axis] / 2;
        // A ray parallel to the planes never crosses them, and dividing by 0 must be avoided: it
        // either lies between them all along or misses.
        if (local.direction[axis] != 0) {
            const float middle = toCenter / local.direction[axis];
            const float reach = std::abs(half / local.direction[axis]);
            entry = std::max(entry, middle - reach);
            exit = std::min(exit, middle + reach);
        } else if (std::abs(toCenter) > half) {
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields)
{
    fields.Add("center", &SphereCollider::center);
    fields.Add("radius", &SphereCollider::radius);
}

std::optional<float> SphereCollider::Entry(const Ray& local) const
{
    const float scale = glm::length(local.direction);
    const Vector3 toCenter = center - local.origin;
    const float along = glm::dot(toCenter, Normalized(local.direction));
    // By Pythagoras: the squared radius less the squared distance from the center to the ray's
    // line. Below 0 the line misses the sphere.
    const float halfChordSquared = radius * radius - glm::dot(toCenter, toCenter) + along * along;
    if (scale == 0 || halfChordSquared < 0)
        return std::nullopt;
    // `along` is a distance, but the caller wants lengths of the direction. With direction (0, 0,
    // 2), a center 5 ahead and radius 0.5, this is 4.5 / 2 = 2.25.
    return (along - std::sqrt(halfChordSquared)) / scale;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance)
{
    const Vector3 direction = Normalized(ray.direction);
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Singleton<RunningColliders>().all) {
        const GameObject& object = collider->Object();
        const Vector3 origin = object.InverseTransformPoint(ray.origin);
        // The local direction is deliberately not normalized: it is one world unit as seen in
        // local space, so the entry is a world distance whatever the object's scale. At scale 2, a
        // unit box 5 units away has local distance 2.5 and direction length 0.5, and is entered at
        // 5 - 1 = 4.
        const auto entry = collider->Entry({origin, object.InverseTransformPoint(ray.origin + direction) - origin});
        // A negative entry means that the ray starts inside the shape or beyond it. Each hit
        // lowers the limit for the next; of two at equal distance the later one wins.
        if (entry && *entry >= 0 && *entry <= (nearest ? nearest->distance : maxDistance))
            nearest = RaycastHit{collider, ray.origin + direction * *entry, *entry};
    }
    return nearest;
}

} // namespace Platform
