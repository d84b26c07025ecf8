#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/particles/ParticleBatch.h"

namespace Platform {

/// What drawing needs on the device from frame to frame. It is made when the first frame is drawn.
class RenderResources {
public:
    RenderResources();
    static RenderResources& Current();

    /// An image from the pool, to which it returns when the result is dropped. Images of other sizes are freed.
    std::shared_ptr<RenderTarget> Borrow(Vector2Int size, RenderTargetOptions options);
    void Blit(const RenderTarget& source, const RenderTarget& destination, const Material& material, int pass) const;
    void DrawSky(const Material& skybox, const View& view) const;
    /// Made when a camera first needs it, so that a screen without a world never waits for its picture.
    ParticleBatch& Batch() { return batch ? *batch : batch.emplace(); }

    Material depthNormals;
    /// Whether the processor does the drawing, which makes every pixel dear.
    bool isSoftware;

private:
    std::optional<ParticleBatch> batch;
    Asset<Mesh> quad;
    Mesh dome;
    /// Held so that its variants stay compiled from scene to scene.
    Asset<Shader> toon;
    std::vector<std::shared_ptr<RenderTarget>> pool;
};

} // namespace Platform
