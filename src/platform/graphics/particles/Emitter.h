#pragma once

#include "platform/base/Curve.h"
#include "platform/graphics/particles/ParticleShapes.h"

namespace Platform {

class ParticleBatch;
struct View;

/// How a particle is turned: to the camera, flat on the ground, standing on its lower edge, or along its way.
NAMED_ENUM(ParticleFacing, Camera, Ground, Upright, Motion);

/// One kind of particle in a particle system (docs/graphics.md). Each `Vector2` is a range that every particle draws
/// its own value from. Places are in the system's own space, times in seconds, angles in degrees.
class Emitter {
public:
    static void Describe(Fields<Emitter>& fields);

    /// When it has emitted its last particle, counted from the start of the system's cycle.
    float EndTime() const { return delay + duration; }
    size_t ParticleCount() const { return particles.size(); }

    /// Makes room for all that can be alive at once, so that playing allocates nothing.
    void Reserve(float cycleLength);
    /// Emits what is due from one time of the cycle up to another.
    void Emit(float from, float to);
    void Advance(float seconds);
    void Clear();
    void Draw(ParticleBatch& batch, const View& view, const Matrix4& toWorld, Color tint) const;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float phase;
    };

    /// `turn` is where on the ring the particle starts, from 0 to 1.
    void Spawn(float turn);
    Vector3 RandomDirection() const;

    ParticleShape shape;
    ParticleFacing facing = ParticleFacing::Camera;
    float glow = 0;
    float bias = 0;
    /// Nearer to the camera than this, particles fade away.
    float nearFade = 0;

    float delay = 0;
    /// How long `rate` applies; 0 is the whole cycle.
    float duration = 0;
    int burst = 0;
    float rate = 0;
    Vector2 lifetime{1};

    Vector3 offset{0};
    /// Half the size of the box, and the radius of the level ring, that particles start in.
    Vector3 box{0};
    Vector2 radius{0};

    Vector2 speed{0};
    Vector3 direction = worldUp;
    float spread = 0;
    /// Speed away from the ring's centre.
    Vector2 outward{0};
    float gravity = 0;
    float drag = 0;
    /// How fast particles circle the upright through `offset`.
    float orbit = 0;
    /// How far they wander to and fro.
    float flutter = 0;
    /// With a value, particles bounce off the level y = 0 and keep that share of their speed.
    std::optional<float> bounce;

    Vector2 size{1};
    /// Height over width.
    float aspect = 1;
    Vector2 angle{0};
    Vector2 spin{0};
    /// Over a life from 0 to 1: the colour, a further opacity, and the factors of width and height.
    Curve color;
    Curve alpha;
    Curve scale;

    std::vector<Particle> particles;
    float owed = 0;
};

} // namespace Platform
