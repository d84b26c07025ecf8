#pragma once

#include "platform/assets/Asset.h"
#include "platform/graphics/VertexBuffer.h"
#include "platform/ui/drawing/Atlas.h"
#include "platform/ui/drawing/SoftEdges.h"
#include "platform/ui/drawing/Surface.h"

namespace Platform {

class Material;
class Shader;

/// A texture and the part of it that holds a picture.
struct TextureArea {
    const Texture* texture = nullptr;
    /// Texture coordinates of the picture's bottom left (`min`) and top right (`max`).
    Rect uv;
};

/// How a polygon is put on the screen.
struct Brush {
    /// Its colours are premultiplied.
    const Texture* texture = nullptr;
    /// Adds light in place of covering what lies beneath.
    bool isAdditive = false;
    /// Moves every corner to a whole pixel.
    bool snaps = false;
    /// Replaces the plain shader.
    const Material* material = nullptr;
};

/// Gathers the polygons of a frame, in order, into as few draw calls as it can.
/// Masks cut the geometry and glows are a matter of alpha, so only another texture or material starts a new call.
class Painter {
public:
    Painter();

    /// Whether anything has been drawn in this process; until then pictures need not be decoded.
    static bool IsInUse();

    /// Starts afresh, forgetting what has not been drawn. Until `Flush`, draws nothing unless `mayDraw`: when the
    /// atlas fills up, what has been gathered is then dropped in place of being drawn, and `HasDropped` says so.
    void Begin(Vector2Int size, bool mayDraw = true);
    /// Adds a polygon of the surface's local space, using it up.
    void Paint(Polygon& polygon, const Surface& surface, const Brush& brush);
    /// Draws what has been added so far.
    void Flush();
    bool HasDropped() const { return hasDropped; }

    /// Finds a picture in the atlas, where `makePicture` puts it if need be. Use the area before asking for another.
    template <class MakePicture>
    TextureArea InAtlas(AtlasSlot& slot, MakePicture makePicture)
    {
        if (!atlas.Holds(slot))
            AddToAtlas(makePicture(), slot);
        return {&atlas.GetTexture(), slot.uv};
    }
    /// Changes whenever the areas that `InAtlas` gave have lapsed.
    int AtlasGeneration() const { return atlas.Generation(); }

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Pixel color;
        float grey;
        /// How far the vertex lies outside each soft edge of its polygon, as `SoftEdges::Outside` gives it.
        std::array<float, SoftEdges::capacity> outside;
    };

    struct Batch {
        const Texture* texture;
        const Material* material;
        size_t firstIndex;
        size_t indexCount;
    };

    void AddToAtlas(const Bitmap& picture, AtlasSlot& slot);
    /// Appends the polygon, less opaque where the fades reach it.
    void AppendFaded(Polygon& polygon, const Surface& surface, const Brush& brush, std::span<const HalfPlane> fades);
    /// Appends the polygon with its slanting edges softened.
    void AppendSoft(Polygon& polygon, const Surface& surface, const Brush& brush);
    void Append(Polygon& polygon, const Surface& surface, const Brush& brush, const SoftEdges* edges);
    void Forget();

    Asset<Shader> plainShader;
    Atlas atlas;
    VertexBuffer buffer;
    Vector2Int targetSize{1};
    /// Set by `Begin` until `Flush` when nothing may be drawn yet.
    bool isHeld = false;
    bool hasDropped = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// That of the picture painted last, whose other pieces usually follow.
    SoftEdges::Outline outline;
};

} // namespace Platform
