/*
 * Converts between world, screen and clip space for a camera placed by its object's position and
 * rotation. `HalfExtentAt` holds the lens: the point conversions and the projection matrix all
 * take their view size from it, so they agree. Enabled cameras are listed in the current
 * `RenderScene`, where `Main` looks for one.
 */
#include "platform/graphics/Camera.h"

#include "platform/data/Fields.h"
#include "platform/graphics/RenderScene.h"
#include "platform/system/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {
namespace {

// Degrees. At 0 the view would have no extent to divide by, and towards 180 the tangent grows
// without bound.
constexpr float narrowestView = 1;
constexpr float widestView = 179;
/// Keeps the projection of a point in the camera's own plane finite.
constexpr float leastDepth = 1e-4f;

} // namespace

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("keepsWidth", &Camera::keepsWidth);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    // Goes through the accessors because the camera keeps a mask, not a list. A property reads
    // text only, so layers are written as the words of one attribute.
    fields.Property("layers", &Camera::Layers, &Camera::SetLayers);
    fields.Add("backdrop", &Camera::backdrop);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("order", &Camera::order);
    fields.Add("overCanvases", &Camera::overCanvases);
}

Camera* Camera::Main()
{
    // A tagged camera wins wherever it stands in the list. Otherwise the first perspective camera
    // is taken, and null is returned if there is none.
    Camera* firstWithPerspective = nullptr;
    for (Camera* camera : RenderScene::Current().cameras) {
        if (camera->Object().tag == "MainCamera")
            return camera;
        if (!firstWithPerspective && camera->orthographicSize <= 0)
            firstWithPerspective = camera;
    }
    return firstWithPerspective;
}

Vector2 Camera::HalfExtentAt(float distance) const
{
    const float halfAngle = glm::radians(std::clamp(fieldOfView, narrowestView, widestView)) / 2;
    // A positive `orthographicSize` makes the view orthographic, and distance then plays no part.
    const float halfHeight = orthographicSize > 0 ? orthographicSize : distance * std::tan(halfAngle);
    const float aspect = Screen::Current().Aspect();
    const float referenceAspect = static_cast<float>(Screen::referenceSize.x) / Screen::referenceSize.y;
    // On a screen narrower than the reference both axes grow alike. With a reference aspect of 2
    // and a screen aspect of 1 the factor is 2, which restores the reference width; wider screens
    // keep factor 1.
    return Vector2(halfHeight * aspect, halfHeight) * (keepsWidth ? std::max(referenceAspect / aspect, 1.0f) : 1);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    // The conjugate undoes a unit rotation, so `seen` is in camera axes, with z as the depth
    // ahead.
    const Vector3 seen = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    // The absolute depth keeps points behind the camera from being mirrored; the returned z stays
    // negative for them.
    const Vector2 offCenter = Vector2(seen) / HalfExtentAt(std::max(std::abs(seen.z), leastDepth));
    return {(offCenter + 1.0f) / 2.0f * Vector2(Screen::Current().size), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    // Reverses `WorldToScreenPoint`: on a screen 1920 wide, x = 1440 gives 0.5, halfway from the
    // centre to the right edge. `screen.z` is the depth ahead of the camera.
    const Vector2 offCenter = Vector2(screen) / Vector2(Screen::Current().size) * 2.0f - 1.0f;
    return Object().Position() + Object().Rotation() * Vector3(offCenter * HalfExtentAt(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    // Joining points on the near and far planes suits both projections, as orthographic rays come
    // out parallel.
    const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

View Camera::CurrentView() const
{
    const Vector3 position = Object().Position();
    const Quaternion rotation = Object().Rotation();
    Matrix4 worldToView = glm::mat4_cast(glm::conjugate(rotation));
    // The right side is worked out while the matrix is still a pure rotation, so this column
    // becomes the rotated, negated position.
    worldToView[3] = worldToView * Vector4(-position, 1);
    const Vector2 half = HalfExtentAt(nearClip);
    const Matrix4 projection = orthographicSize > 0
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return {position, rotation * worldRight, rotation * worldUp, rotation * worldForward, projection * worldToView};
}

void Camera::OnEnable()
{
    RenderScene::Current().cameras.push_back(this);
}

void Camera::OnDisable()
{
    // The scene holds a bare pointer, so a camera must leave the list before it is destroyed.
    std::erase(RenderScene::Current().cameras, this);
}

std::vector<Layer> Camera::Layers() const
{
    std::vector<Layer> layers = MembersOf<Layer>();
    std::erase_if(layers, [this](Layer layer) { return !(cullingMask & LayerMask(layer)); });
    return layers;
}

void Camera::SetLayers(const std::vector<Layer>& layers)
{
    // The new list replaces the old mask, so an empty list leaves no layer visible and duplicates
    // change nothing.
    cullingMask = 0;
    for (const Layer layer : layers)
        cullingMask |= LayerMask(layer);
}

} // namespace Platform
