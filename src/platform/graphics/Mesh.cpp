/*
 * Builds triangle meshes in memory and moves them to the device on their first draw. Both
 * constructors end in the one that takes finished vertices, which also measures the bounds.
 */
#include "platform/graphics/Mesh.h"

#include <array>

namespace Platform {
namespace {

// The smallest box around the positions: x values from -1 to 3 give a center of 1 and a size of 4.
// Without vertices it is a box of size 0 at the origin.
Bounds Enclose(std::span<const MeshVertex> vertices)
{
    if (vertices.empty())
        return {};
    Vector3 low = vertices.front().position;
    Vector3 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.0f, high - low};
}

std::vector<MeshVertex> Interleave(std::span<const Vector3> positions, std::span<const Vector2> uvs)
{
    std::vector<MeshVertex> vertices(positions.size());
    // Positions beyond the end of `uvs` get the coordinate 0, 0.
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {.position = positions[i], .uv = i < uvs.size() ? uvs[i] : Vector2(0)};
    return vertices;
}

std::vector<VertexAttribute> Layout()
{
    using enum AttributeType;
    // The counts and types must fit the members of `MeshVertex`. Only the first two bytes of
    // `glowAndTint` are passed on.
    return {{3, Float, offsetof(MeshVertex, position)},   {3, Float, offsetof(MeshVertex, normal)},
            {3, Float, offsetof(MeshVertex, hullNormal)}, {2, Float, offsetof(MeshVertex, uv)},
            {4, UnitByte, offsetof(MeshVertex, color)},   {2, UnitByte, offsetof(MeshVertex, glowAndTint)},
            {4, Byte, offsetof(MeshVertex, joints)},      {4, Float, offsetof(MeshVertex, weights)}};
}

} // namespace

// Members are initialized in the order of their declaration, so `bounds` is measured before
// `vertices` is moved from.
Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> triangles)
    : name(std::move(name)), bounds(Enclose(vertices)), vertices(std::move(vertices)), triangles(std::move(triangles))
{
}

Mesh::Mesh(std::string name, std::span<const Vector3> positions, std::vector<uint32_t> triangles,
           std::span<const Vector2> uvs)
    : Mesh(std::move(name), Interleave(positions, uvs), std::move(triangles))
{
}

Asset<Mesh> Mesh::MakeQuad()
{
    const std::array<Vector3, 4> corners{{{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {-0.5, 0.5, 0}, {0.5, 0.5, 0}}};
    // The second coordinate is 0 along the top edge and 1 along the bottom.
    const std::array<Vector2, 4> uvs{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    return std::make_shared<Mesh>("Quad", corners, std::vector<uint32_t>{0, 1, 2, 2, 1, 3}, uvs);
}

void Mesh::Draw() const
{
    if (!buffer) {
        buffer = std::make_unique<VertexBuffer>(Layout(), sizeof(MeshVertex));
        buffer->Upload(vertices, triangles);
        // Assigning a new vector gives the memory back, which clearing would not.
        vertices = std::vector<MeshVertex>();
        triangles = std::vector<uint32_t>();
    }
    buffer->Draw();
}

} // namespace Platform
