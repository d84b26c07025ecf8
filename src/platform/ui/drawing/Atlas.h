#pragma once

#include "platform/base/Math.h"
#include "platform/graphics/Texture.h"

#include <optional>

namespace Platform {

/// Hands out places on a square sheet, in shelves of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side) {}

    /// The top left corner of a free place, or nothing when the sheet has no room for it.
    std::optional<Vector2Int> Pack(Vector2Int size);
    void Clear() { shelves.clear(); }

private:
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    int side;
    std::vector<Shelf> shelves;
};

/// Where a picture was put in the atlas. It lapses when the atlas is cleared.
struct AtlasSlot {
    int generation = 0;
    /// Texture coordinates of the picture's bottom left (`min`) and top right (`max`).
    Rect uv;
};

/// The one texture that glyphs and small sprites share, so that most of a screen is a single draw call.
class Atlas {
public:
    static constexpr int side = 2048;

    Atlas();

    bool Holds(const AtlasSlot& slot) const { return slot.generation == generation; }
    /// Changes each time the atlas is cleared.
    int Generation() const { return generation; }
    /// Copies a picture in; false when there is no room.
    bool Add(const Bitmap& picture, AtlasSlot& slot);
    /// Forgets every picture. Those still in use come back as they are drawn.
    void Clear();
    const Texture& GetTexture() const { return texture; }

private:
    Texture texture;
    ShelfPacker packer{side};
    int generation = 1;
    /// The picture being added, framed; kept so that adding many pictures in a frame allocates once.
    Bitmap framed;
};

} // namespace Platform
