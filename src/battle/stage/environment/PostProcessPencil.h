#pragma once

#include "platform/graphics/ImageEffect.h"

namespace Sample {

/// The finish of the high graphics mode: smooth edges, pencil strokes and paper grain on its camera's picture.
class PostProcessPencil : public Platform::ImageEffect {
public:
    static void Describe(Platform::Fields<PostProcessPencil>& fields);

    /// Its own copy of the pencil material.
    const std::shared_ptr<Platform::Material>& Material() const { return material; }
    void OnRenderImage(const Platform::RenderTarget& source, const Platform::RenderTarget& destination) override;

private:
    void OnCreate() override;
    void OnEnable() override { SetSmoothEdges(true); }
    void OnDisable() override { SetSmoothEdges(false); }
    void SetSmoothEdges(bool isSmooth);

    Platform::Asset<Platform::Material> orgMaterial;
    std::shared_ptr<Platform::Material> material;
};

} // namespace Sample
