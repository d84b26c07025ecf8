#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/VertexBuffer.h"

#include <string>

namespace Platform {

/// A box whose edges run along the axes.
struct Bounds {
    Vector3 center{0};
    Vector3 size{0};
};

/// A vertex, as assets/shaders/MeshVertex.glsl reads it.
struct MeshVertex {
    Vector3 position{0};
    Vector3 normal = worldUp;
    /// The way that the outline grows: shared by all vertices at one place, so that it does not tear at a crease.
    Vector3 hullNormal = worldUp;
    Vector2 uv{0};
    Pixel color{255};
    glm::u8vec4 glowAndTint{0};
    glm::u8vec4 joints{0};
    Vector4 weights{1, 0, 0, 0};
};

/// Triangles. A mesh may be built on any thread; it reaches the device when it is first drawn.
class Mesh {
public:
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> triangles);
    /// From plain arrays, with one texture coordinate for each position.
    Mesh(std::string name, std::span<const Vector3> positions, std::vector<uint32_t> triangles,
         std::span<const Vector2> uvs);

    /// A unit square about the origin that faces a camera looking along z.
    static Asset<Mesh> MakeQuad();

    /// Until it is first drawn: from then on only the device holds them.
    std::span<const MeshVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Triangles() const { return triangles; }
    void Draw() const;

    std::string name;
    /// What decides whether a camera sees the mesh; at first, the box around its vertices.
    Bounds bounds;

private:
    mutable std::vector<MeshVertex> vertices;
    mutable std::vector<uint32_t> triangles;
    mutable std::unique_ptr<VertexBuffer> buffer;
};

} // namespace Platform
