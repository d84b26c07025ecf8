/*
 * Turns quads into vertices on the CPU and draws them together. Add appends four vertices per
 * quad, and Flush uploads and draws what has gathered, then empties the list. Add flushes by
 * itself only when the batch is full, so whoever adds quads has to call Flush after the last one.
 * The indices follow the same pattern for every quad and are built once.
 */
#include "platform/graphics/particles/ParticleBatch.h"

#include "platform/graphics/Shader.h"
#include "platform/system/Process.h"

namespace Platform {
namespace {

constexpr uint32_t capacity = 2048;
constexpr uint32_t quadCorners = 4;
constexpr std::array<uint32_t, 6> quadIndices{0, 1, 2, 2, 1, 3};
/// A bias never brings a quad nearer than this share of its true distance.
constexpr float nearestShare = 0.3f;

} // namespace

ParticleBatch::ParticleBatch()
    : shapes(ParticleShapes::Shared().ValueOr(nullptr)),
      material(Shader::Find("Particles")),
      buffer({{3, AttributeType::Float, offsetof(Vertex, position)},
              {2, AttributeType::Float, offsetof(Vertex, uv)},
              {4, AttributeType::Float, offsetof(Vertex, color)},
              {1, AttributeType::Float, offsetof(Vertex, glow)}},
             sizeof(Vertex))
{
    // The lookups use the same shared resource as `shapes`, so a failed load reaches Halt here,
    // before the null asset would be read below.
    for (const Status& found : {ParseValue("Glow", glowShape), ParseValue("Shadow", shadowShape)}) {
        if (!found)
            Halt(found.Reason());
    }
    material.SetTexture("_MainTex", shapes->picture);
    material.state = {.blend = BlendMode::Premultiplied, .depthTest = true};
    vertices.reserve(capacity * quadCorners);
    // Quad 1, for example, gets the indices 4, 5, 6 and 6, 5, 7.
    for (uint32_t quad = 0; quad < capacity; ++quad) {
        for (const uint32_t corner : quadIndices)
            indices.push_back(quad * quadCorners + corner);
    }
}

void ParticleBatch::Add(const ParticleQuad& quad, const View& view)
{
    const float depth = view.DepthOf(quad.center);
    // This also keeps the division by depth below from meeting zero or a negative depth.
    if (quad.color.a <= 0 || (depth <= 0 && quad.bias > 0))
        return;
    if (vertices.size() == capacity * quadCorners)
        Flush(view);

    // Shrinking towards the eye changes the depth and leaves the picture as it was.
    const float share = quad.bias > 0 ? std::max(1 - quad.bias / depth, nearestShare) : 1;
    // A bias of 1 at a depth of 4 gives a share of 0.75, so the quad moves to a depth of 3 at
    // three quarters of its size. At a depth of 1 the share would be 0 and is held at 0.3.
    const Vector3 center = view.position + (quad.center - view.position) * share;
    const Vector3 right = quad.right * share;
    const Vector3 up = quad.up * share;
    const Rect& uv = quad.shape.uv;
    // The order is lower left, lower right, upper left, upper right, as quadIndices expects. The
    // lower corners take the larger v, as v runs down the picture.
    vertices.push_back({center - right - up, {uv.min.x, uv.max.y}, quad.color, quad.glow});
    vertices.push_back({center + right - up, uv.max, quad.color, quad.glow});
    vertices.push_back({center - right + up, uv.min, quad.color, quad.glow});
    vertices.push_back({center + right + up, {uv.max.x, uv.min.y}, quad.color, quad.glow});
}

void ParticleBatch::Flush(const View& view)
{
    if (vertices.empty())
        return;
    material.Apply().Set("_ViewProjection", view.worldToClip);
    // Three quads have 12 vertices and use the first 18 indices.
    buffer.Upload(vertices, std::span(indices).first(vertices.size() / quadCorners * quadIndices.size()));
    buffer.Draw();
    vertices.clear();
}

} // namespace Platform
