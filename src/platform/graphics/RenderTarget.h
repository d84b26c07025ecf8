#pragma once

#include "platform/graphics/Texture.h"

namespace Platform {

/// What a render target has besides its colours.
struct RenderTargetOptions {
    bool hasDepth = false;
    /// Above 1, edges are smoothed; such a target can only be read by `CopyTo`.
    int samples = 1;

    bool operator==(const RenderTargetOptions&) const = default;
};

/// An image to draw into. Unlike a loaded picture's, its texture has (0, 0) at the bottom left.
class RenderTarget {
public:
    explicit RenderTarget(Vector2Int size, RenderTargetOptions options = {});
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Vector2Int Size() const { return size; }
    const RenderTargetOptions& Options() const { return options; }
    const std::shared_ptr<Texture>& ColorTexture() const { return color; }
    const std::shared_ptr<Texture>& DepthTexture() const { return depth; }

    /// Sends all drawing here.
    void Bind() const;
    /// Copies the colours to a target of the same size, and the depth too when asked.
    void CopyTo(const RenderTarget& destination, bool withDepth = false) const;
    /// Scales the colours into an area of the window, which is black around it.
    void CopyToWindow(const PixelRect& area) const;
    /// Makes the whole window black.
    static void ClearWindow();
    /// The colours as an opaque picture.
    Bitmap Read() const;

private:
    Vector2Int size;
    RenderTargetOptions options;
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> depth;
    std::vector<unsigned> sampleStores;
    unsigned handle = 0;
};

} // namespace Platform
