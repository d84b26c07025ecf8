#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"
#include "platform/base/Result.h"

#include <mutex>
#include <string_view>

namespace Platform {

class Painter;
struct Bitmap;
struct TextureArea;

/// A picture for the UI: `sprite="ui/Panel"` is pictures/ui/Panel.png. The optional sprites.xml of its folder gives
/// its nine-slice borders and its scale. Pixels are decoded only in a process that draws.
class Sprite {
public:
    static constexpr std::string_view assetFolder = "pictures/";
    static constexpr std::string_view assetExtension = ".png";

    static Result<Asset<Sprite>> Load(const std::string& path);
    /// Whether the pictures decoded from now on keep coarse maps of their pixels, such as `Opacity` reads. Only tools
    /// that check layouts ask for them, before any picture is decoded: the game itself never reads them.
    static void KeepMapsForChecks(bool keep);
    /// A sprite made in memory.
    explicit Sprite(Bitmap bitmap);
    Sprite(std::string path, std::string png, Vector2Int pixelSize);
    ~Sprite();

    /// The file that it came from, below the asset folder.
    const std::string& Path() const { return path; }
    /// Its native size in UI units.
    Vector2 Size() const { return Vector2(pixelSize) / pixelsPerUnit; }
    /// The part that stretches when it is sliced, in shares of its size.
    const Rect& Middle() const { return middle; }
    bool HasBorder() const { return middle != Rect{{0, 0}, {1, 1}}; }

    /// The part outside which every pixel is clear, in shares of its size.
    const Rect& Ink() const;
    bool IsOpaque() const;
    /// Whether the part that stretches is clear, as in a frame.
    bool IsHollow() const;
    /// How opaque it is on average over a part of it, in shares of its size, from 0 to 1; read from a coarse map. A
    /// picture decoded before the maps were asked for logs an error and reads as opaque.
    float Opacity(const Rect& shares) const;
    /// The picture, halved as often as suits showing each of its units as `screenPixelsPerUnit` pixels.
    TextureArea Area(Painter& painter, float screenPixelsPerUnit) const;

private:
    struct Pixels;

    Status ReadSidecar();
    /// Any thread may ask; it waits for one that is already decoding.
    Pixels& Decoded() const;

    std::string path;
    /// The file's bytes, until they have been decoded.
    mutable std::string png;
    Vector2Int pixelSize;
    float pixelsPerUnit = 1;
    Rect middle{{0, 0}, {1, 1}};
    mutable std::once_flag decoding;
    mutable std::unique_ptr<Pixels> pixels;
};

/// The picture at half its size, each pixel the rounded mean of a square of four; an odd last row or column stands in
/// for the one beyond it.
Bitmap Halved(const Bitmap& picture);

} // namespace Platform
