#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/VertexBuffer.h"
#include "platform/graphics/View.h"
#include "platform/graphics/particles/ParticleShapes.h"

namespace Platform {

/// One picture in the world.
struct ParticleQuad {
    Vector3 center;
    /// From the centre to the right edge, and to the top edge.
    Vector3 right;
    Vector3 up;
    ParticleShape shape;
    Color color;
    /// 0 covers what is behind it; 1 only adds light.
    float glow = 0;
    /// How much nearer to the camera it counts as, so that the thing it surrounds does not hide it.
    float bias = 0;
};

/// Gathers particles, halos and ground shadows, and draws them in the order given with one call.
class ParticleBatch {
public:
    ParticleBatch();

    void Add(const ParticleQuad& quad, const View& view);
    void Flush(const View& view);

    ParticleShape glowShape;
    ParticleShape shadowShape;

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
        float glow;
    };

    Asset<ParticleShapes> shapes;
    Material material;
    VertexBuffer buffer;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Platform
