#include "platform/ui/drawing/Atlas.h"

namespace Platform {
namespace {

/// Shelf heights are multiples of this, so that pictures of nearly one height share a shelf.
constexpr int shelfStep = 8;

/// Puts the picture in `framed` with its outermost pixels repeated once, which keeps filtering from reading its
/// neighbours. Every pixel is written, so the memory of an earlier picture can be used again.
void FrameWithGutter(const Bitmap& picture, Bitmap& framed)
{
    framed.width = picture.width + 2;
    framed.height = picture.height + 2;
    framed.pixels.resize(static_cast<std::size_t>(framed.width) * framed.height);
    for (int y = 0; y < framed.height; ++y) {
        const Pixel* row = &picture.At(0, std::clamp(y - 1, 0, picture.height - 1));
        framed.At(0, y) = row[0];
        std::copy_n(row, picture.width, &framed.At(1, y));
        framed.At(framed.width - 1, y) = row[picture.width - 1];
    }
}

} // namespace

std::optional<Vector2Int> ShelfPacker::Pack(Vector2Int size)
{
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    const auto hasRoom = [&](const Shelf& shelf) { return shelf.usedWidth + size.x <= side; };
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height == height && hasRoom(s); });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height <= side && size.x <= side)
            shelf = shelves.insert(shelves.end(), {top, height, 0});
        else
            shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height > height && hasRoom(s); });
    }
    if (shelf == shelves.end())
        return std::nullopt;
    return Vector2Int(std::exchange(shelf->usedWidth, shelf->usedWidth + size.x), shelf->top);
}

Atlas::Atlas() : texture(Vector2Int(side), PixelFormat::Rgba) {}

bool Atlas::Add(const Bitmap& picture, AtlasSlot& slot)
{
    FrameWithGutter(picture, framed);
    const auto corner = packer.Pack({framed.width, framed.height});
    if (!corner)
        return false;
    texture.Write(corner->x, corner->y, framed.width, framed.height, framed.pixels.data());
    const Vector2 topLeft = Vector2(*corner + 1);
    slot.generation = generation;
    slot.uv = {(topLeft + Vector2(0, picture.height)) / float(side),
               (topLeft + Vector2(picture.width, 0)) / float(side)};
    return true;
}

void Atlas::Clear()
{
    packer.Clear();
    ++generation;
}

} // namespace Platform
