#pragma once

#include "platform/graphics/View.h"
#include "platform/scene/Component.h"

namespace Platform {

/// The bit that stands for a layer in a culling mask.
constexpr int LayerMask(Layer layer)
{
    return 1 << static_cast<int>(layer);
}

/// What a camera draws behind everything. `Skybox` falls back on the colour; `Nothing` keeps what was drawn before.
NAMED_ENUM(Backdrop, Skybox, Color, Nothing);

/// Draws the world as seen along its object's z. Screen points are pixels of `Screen`, from the bottom left.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The running camera whose object is tagged "MainCamera", or else the first that has perspective; or none.
    static Camera* Main();

    /// The point's z is its distance in front of the camera: negative behind it, where x and y mean nothing.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point under a screen point, at the distance that its z gives.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    View CurrentView() const;
    /// Half the width and height of what it sees at a distance.
    Vector2 HalfExtentAt(float distance) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// A screen that is narrower than the reference sees more above and below, and not less at the sides.
    bool keepsWidth = false;
    /// Above 0 there is no perspective, and this is half the height of the view.
    float orthographicSize = 0;
    float nearClip = 0.3f;
    float farClip = 200;
    /// The layers that it sees; data lists them as `layers`.
    int cullingMask = ~LayerMask(Layer::UI);
    Backdrop backdrop = Backdrop::Skybox;
    Color backgroundColor = Color::Hex(0x171A33);
    /// Cameras draw by rising order, and those marked so after the user interface.
    int order = 0;
    bool overCanvases = false;
    /// Smooths edges even on a software driver, where that is slow.
    bool smoothEdges = false;
    /// Whether its image effects get "_CameraDepthTexture" and "_CameraDepthNormalsTexture".
    bool hasDepthTexture = false;
    bool hasDepthNormalsTexture = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Layer> Layers() const;
    void SetLayers(const std::vector<Layer>& layers);
};

} // namespace Platform
