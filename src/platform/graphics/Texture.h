#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Result.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gpu.h"

#include <memory>

namespace Platform {

enum class PixelFormat { Rgba, Red, Depth };

/// How a texture is sampled.
struct TextureOptions {
    bool isSmooth = true;
    bool repeats = false;
    /// For pictures that are seen much smaller than they are.
    bool hasMipmaps = false;
    /// For a blank texture that its owner clears before anything reads it, as a render target does: it is not filled.
    bool isClearedByOwner = false;
};

/// A picture for shaders to sample; (0, 0) is its top left corner. It may be made on any thread, because nothing
/// reaches the device until it is first bound or written to.
class Texture {
public:
    static constexpr std::string_view assetFolder = "pictures/";
    static constexpr std::string_view assetExtension = ".png";

    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// A blank texture, to be filled by `Write` or drawn into.
    Texture(Vector2Int size, PixelFormat format, TextureOptions options = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A picture for surfaces in the world: it repeats and has mipmaps.
    static Result<Asset<Texture>> Load(const std::string& path);
    /// One white pixel, which stands in wherever a texture is absent.
    static const std::shared_ptr<Texture>& White();

    Vector2Int Size() const { return size; }
    /// Replaces a block whose top left corner is (x, y) with tightly packed rows of the texture's format.
    void Write(int x, int y, int width, int height, const void* rows);
    void Bind(int unit) const;
    /// The device's name for the texture, which is uploaded if it has not been yet.
    unsigned Handle() const;

private:
    void Upload() const;

    Vector2Int size;
    PixelFormat format = PixelFormat::Rgba;
    TextureOptions options;
    mutable std::vector<Pixel> waitingPixels;
    mutable unsigned handle = 0;
};

} // namespace Platform
