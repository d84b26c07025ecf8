#pragma once

#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Component.h"

namespace Platform {

class Material;

/// The base of components that rework the picture of the camera on their object, in the order of the components.
class ImageEffect : public Component {
public:
    /// Called after the camera has drawn, while the effect runs. It must fill `destination`.
    virtual void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) = 0;

protected:
    /// Draws the whole source into the destination through a pass of the material, which reads it as "_MainTex".
    static void Blit(const RenderTarget& source, const RenderTarget& destination, const Material& material,
                     int pass = 0);
    /// An image without depth, on loan for as long as the result is held.
    static std::shared_ptr<RenderTarget> TemporaryImage(Vector2Int size);
};

} // namespace Platform
