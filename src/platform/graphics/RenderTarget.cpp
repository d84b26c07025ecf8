/*
 * Makes off-screen images on the device and moves their pixels to another image, to the window or
 * into a bitmap. A target is backed either by textures, which later drawing can sample, or by
 * multisampled renderbuffers, which `CopyTo` resolves into a plain target. These calls leave their
 * framebuffers bound, so whoever draws next has to bind the one it wants.
 */
#include "platform/graphics/RenderTarget.h"

#include "platform/graphics/GlContext.h"

#include <algorithm>

namespace Platform {
namespace {

// Attaches to whichever framebuffer is bound, so the constructor binds the new one first.
std::shared_ptr<Texture> AttachTexture(GLenum slot, Vector2Int size, PixelFormat format)
{
    auto texture = std::make_shared<Texture>(
        size, format, TextureOptions{.isSmooth = format != PixelFormat::Depth, .isClearedByOwner = true});
    glFramebufferTexture2D(GL_FRAMEBUFFER, slot, GL_TEXTURE_2D, texture->Handle(), 0);
    return texture;
}

GLuint AttachSamples(GLenum slot, Vector2Int size, GLenum storage, int samples)
{
    GLuint store = 0;
    glGenRenderbuffers(1, &store);
    glBindRenderbuffer(GL_RENDERBUFFER, store);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, store);
    return store;
}

} // namespace

RenderTarget::RenderTarget(Vector2Int size, RenderTargetOptions options) : size(size), options(options)
{
    GlContext::Current();
    glGenFramebuffers(1, &handle);
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    if (options.samples > 1) {
        sampleStores.push_back(AttachSamples(GL_COLOR_ATTACHMENT0, size, GL_RGBA8, options.samples));
        if (options.hasDepth)
            sampleStores.push_back(AttachSamples(GL_DEPTH_ATTACHMENT, size, GL_DEPTH_COMPONENT24, options.samples));
        // Such a target has no textures: `color` and `depth` stay null, and its contents are
        // undefined until the first clear.
        return;
    }
    color = AttachTexture(GL_COLOR_ATTACHMENT0, size, PixelFormat::Rgba);
    if (options.hasDepth)
        depth = AttachTexture(GL_DEPTH_ATTACHMENT, size, PixelFormat::Depth);
    // Clearing on the device is much quicker than uploading a blank picture, and the whole target is cleared.
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST);
    // A scissor left on would limit the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    Gpu::Clear(Color{0, 0, 0, 0});
    if (isScissored)
        glEnable(GL_SCISSOR_TEST);
}

RenderTarget::~RenderTarget()
{
    glDeleteFramebuffers(1, &handle);
    glDeleteRenderbuffers(static_cast<GLsizei>(sampleStores.size()), sampleStores.data());
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& destination, bool withDepth) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.handle);
    // Both rectangles are equal because samples cannot be resolved and scaled in one blit, and
    // depth can only be copied with GL_NEAREST.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

void RenderTarget::CopyToWindow(const PixelRect& area) const
{
    ClearWindow();
    // `ClearWindow` bound the window for reading and drawing; only reading moves here, so the
    // window remains the destination.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glBlitFramebuffer(0, 0, size.x, size.y, area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void RenderTarget::ClearWindow()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gpu::Clear(Color::Black());
}

Bitmap RenderTarget::Read() const
{
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The device gives the bottom row first, so rows trade places around the middle: of five, 0
    // and 4 swap, 1 and 3 swap, and 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

} // namespace Platform
