#pragma once

#include "core/base/Namespaces.h"
#include "platform/graphics/ImageEffect.h"

namespace Sorvanta {

/// Corrects the colours of its camera's picture in one pass. With every number at 0 the picture stays as it is.
class ColorGrading : public ImageEffect {
public:
    static void Describe(Fields<ColorGrading>& fields);

    void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) override;

    Color color;
    /// In degrees about the grey axis.
    int hue = 0;
    float contrast = 0;
    float brightness = 0;
    float saturation = 0;
    float exposure = 0;
    float gamma = 0;
    float sharpness = 0;
    float blur = 0;
    float vignette = 0;
    /// White where the blur applies; without one it applies everywhere.
    Asset<Texture> blurMask;

private:
    void Start() override;
    void SetUniforms();

    Asset<Material> material;
    std::shared_ptr<Material> ownMaterial;
};

} // namespace Sorvanta
