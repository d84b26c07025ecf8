/*
 * Keeps a picture's pixels in ordinary memory until the device first needs them, then makes an
 * OpenGL texture of them and lets them go. `Bind` and `Write` both go through `Handle`, which
 * calls `Upload` as long as `handle` is zero. The constructors make no OpenGL call, so the cost of
 * creation falls on the first use.
 */
#include "platform/graphics/Texture.h"

#include "platform/assets/AssetFiles.h"
#include "platform/graphics/GlContext.h"

namespace Platform {
namespace {

/// Uploads bind here, so that they never disturb what a draw call has already bound.
constexpr int uploadUnit = 7;

struct GlFormat {
    GLint storage;
    GLenum channels;
    GLenum type;
};

// `storage` is the layout on the device. The other two describe the rows handed over: one byte a
// pixel for `Red`, four for `Rgba`, a 32-bit integer for `Depth`.
GlFormat ToGl(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Red: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case PixelFormat::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    case PixelFormat::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Acts on the texture bound to the active unit and needs its image in place, because the mipmaps
// are computed from it. With mipmaps, `isSmooth` decides only how the texture is magnified.
void ApplyOptions(const TextureOptions& options)
{
    const GLint filter = options.isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (options.hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

Texture::Texture(Bitmap bitmap, TextureOptions options)
    : size(bitmap.width, bitmap.height), options(options), waitingPixels(std::move(bitmap.pixels))
{
}

Texture::Texture(Vector2Int size, PixelFormat format, TextureOptions options)
    : size(size), format(format), options(options)
{
}

Texture::~Texture()
{
    if (handle)
        glDeleteTextures(1, &handle);
}

Result<Asset<Texture>> Texture::Load(const std::string& path)
{
    const auto file = AssetFiles::Read(path);
    if (!file)
        return file.Error();
    auto bitmap = Bitmap::Decode(*file);
    if (!bitmap)
        return Fail("{}: not a PNG picture", path);
    return std::make_shared<Texture>(std::move(*bitmap), TextureOptions{.repeats = true, .hasMipmaps = true});
}

const std::shared_ptr<Texture>& Texture::White()
{
    // Never freed: the driver may be gone by the time statics are destroyed.
    static const auto& white = *new std::shared_ptr<Texture>(std::make_shared<Texture>(Bitmap(1, 1, Pixel(255))));
    return white;
}

void Texture::Write(int x, int y, int width, int height, const void* rows)
{
    Bind(uploadUnit);
    const GlFormat gl = ToGl(format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, gl.channels, gl.type, rows);
    // The smaller levels show the old block until they are computed again.
    if (options.hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const
{
    // Fetched before the unit is chosen: a first `Handle` uploads, which leaves `uploadUnit`
    // active, and the texture would then be bound there instead of at `unit`.
    const unsigned name = Handle();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

unsigned Texture::Handle() const
{
    if (!handle)
        Upload();
    return handle;
}

void Texture::Upload() const
{
    GlContext::Current();
    // The device leaves fresh memory as it finds it, and a blank texture must read as blank.
    if (!options.isClearedByOwner)
        waitingPixels.resize(static_cast<std::size_t>(size.x) * size.y, Pixel(0));
    // `Bind` asks for `Handle` again, so the name must exist by now, or the two would call each
    // other without end.
    glGenTextures(1, &handle);
    Bind(uploadUnit);
    const GlFormat gl = ToGl(format);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.storage, size.x, size.y, 0, gl.channels, gl.type,
                 waitingPixels.empty() ? nullptr : waitingPixels.data());
    ApplyOptions(options);
    // Assigning a new vector gives the memory back, which `clear` would not.
    waitingPixels = std::vector<Pixel>();
}

} // namespace Platform
