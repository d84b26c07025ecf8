/*
 * Emits, moves and draws the particles of one kind on the CPU. The owner calls Reserve once, then
 * Emit with consecutive stretches of the cycle, each followed by Advance, which also removes the
 * dead. Spawn draws a particle's random values once, and Draw derives everything else from its age
 * without changing it. Positions are stored relative to `offset`, which Draw adds before going to
 * world space.
 */
#include "platform/graphics/particles/Emitter.h"

#include "platform/data/Fields.h"
#include "platform/graphics/particles/ParticleBatch.h"
#include "platform/system/Random.h"

#include <numbers>

namespace Platform {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
/// Steps of this share of a turn never bunch up, however many are taken.
constexpr float goldenTurn = std::numbers::phi_v<float> - 1;
// The rates differ so that the three axes drift apart and the path does not look like a line swept
// to and fro.
constexpr Vector3 flutterRates{2.3f, 1.7f, 2.9f};

float Pick(Vector2 range)
{
    return Random::Cosmetic().Range(range.x, range.y);
}

// A positive angle carries +z towards +x.
Vector3 TurnAboutY(Vector3 vector, float cosine, float sine)
{
    return {vector.x * cosine + vector.z * sine, vector.y, vector.z * cosine - vector.x * sine};
}

/// The directions of a particle's right and top edges before its own angle is applied.
std::pair<Vector3, Vector3> Axes(ParticleFacing facing, const View& view, const Matrix4& toWorld, Vector3 velocity)
{
    // The system's own x and z axes are used, so flat particles turn along with it.
    if (facing == ParticleFacing::Ground)
        return {Normalized(toWorld[0]), Normalized(toWorld[2])};
    // Dropping the height from the camera's right edge lets the particle turn about the vertical
    // only, however steeply the camera looks down.
    if (facing == ParticleFacing::Upright)
        return {Normalized({view.right.x, 0, view.right.z}), worldUp};
    // The top edge becomes the direction of travel with its part along the view removed. A
    // particle that stands still or flies straight along the view has no such direction and falls
    // through to facing the camera.
    if (facing == ParticleFacing::Motion) {
        const Vector3 across = Normalized(glm::cross(Vector3(toWorld * Vector4(velocity, 0)), view.forward));
        if (across != Vector3(0))
            return {across, glm::cross(view.forward, across)};
    }
    return {view.right, view.up};
}

} // namespace

void Emitter::Describe(Fields<Emitter>& fields)
{
    fields.Require("shape", &Emitter::shape);
    fields.Add("facing", &Emitter::facing);
    fields.Add("glow", &Emitter::glow);
    fields.Add("bias", &Emitter::bias);
    fields.Add("nearFade", &Emitter::nearFade);
    fields.Add("delay", &Emitter::delay);
    fields.Add("duration", &Emitter::duration);
    fields.Add("burst", &Emitter::burst);
    fields.Add("rate", &Emitter::rate);
    fields.Add("lifetime", &Emitter::lifetime);
    fields.Add("offset", &Emitter::offset);
    fields.Add("box", &Emitter::box);
    fields.Add("radius", &Emitter::radius);
    fields.Add("speed", &Emitter::speed);
    fields.Add("direction", &Emitter::direction);
    fields.Add("spread", &Emitter::spread);
    fields.Add("outward", &Emitter::outward);
    fields.Add("gravity", &Emitter::gravity);
    fields.Add("drag", &Emitter::drag);
    fields.Add("orbit", &Emitter::orbit);
    fields.Add("flutter", &Emitter::flutter);
    fields.Add("bounce", &Emitter::bounce);
    fields.Add("size", &Emitter::size);
    fields.Add("aspect", &Emitter::aspect);
    fields.Add("angle", &Emitter::angle);
    fields.Add("spin", &Emitter::spin);
    fields.Add("color", &Emitter::color);
    fields.Add("alpha", &Emitter::alpha);
    fields.Add("scale", &Emitter::scale);
}

// With a burst of 10, a rate of 5, lives of up to 2 seconds and a cycle of 1 second, this gives 10
// * (2 + 2) + 5 * 3 + 1 = 56. An infinite cycle length means that the burst does not repeat, and
// leaves twice its size.
void Emitter::Reserve(float cycleLength)
{
    const float longestLife = std::max(lifetime.x, lifetime.y);
    const float most = static_cast<float>(burst) * (longestLife / cycleLength + 2) + rate * (longestLife + 1) + 1;
    particles.reserve(static_cast<size_t>(std::max(most, 0.0f)));
}

void Emitter::Emit(float from, float to)
{
    // The stretch includes its start but not its end, so consecutive calls fire the burst once:
    // with a delay of 0.5, the call from 0.4 to 0.5 skips it and the one from 0.5 to 0.6 takes it.
    if (from <= delay && delay < to) {
        // The burst is spread evenly round the ring from a random start; four particles stand a
        // quarter turn apart.
        const float firstTurn = Random::Cosmetic().Value();
        for (int i = 0; i < burst; ++i)
            Spawn(firstTurn + static_cast<float>(i) / static_cast<float>(burst));
    }
    const float until = duration > 0 ? std::min(to, EndTime()) : to;
    // Fractions of a particle carry over between calls. At a rate of 30 and 60 frames a second
    // each frame owes 0.5, so every second frame spawns one.
    owed += rate * std::max(until - std::max(from, delay), 0.0f);
    // The last particle in the list is the newest, so the next one goes a golden step further
    // round the ring than it did.
    for (; owed >= 1; --owed)
        Spawn(particles.empty() ? Random::Cosmetic().Value() : particles.back().phase / fullTurn + goldenTurn);
}

Vector3 Emitter::RandomDirection() const
{
    // Drawing the cosine evenly, not the angle, spreads the directions evenly over the cone
    // instead of crowding them at its middle. A spread of 0 gives exactly `direction`, and 180
    // gives the whole sphere.
    const float along = Pick({std::cos(glm::radians(spread)), 1});
    // Rounding could take the difference slightly below zero, where the root would be NaN.
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = Pick({0, fullTurn});
    return LookRotation(direction) * Vector3(aside * std::cos(turn), aside * std::sin(turn), along);
}

void Emitter::Spawn(float turn)
{
    // Only the fraction counts, so callers may pass turns beyond 1: 1.3 starts at 0.3. The phase
    // also sets this particle's flutter apart from that of the others.
    const float phase = glm::fract(turn) * fullTurn;
    const Vector3 away(std::cos(phase), 0, std::sin(phase));
    const Vector3 inBox = box * Vector3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};
    particles.push_back({.position = inBox + away * Pick(radius),
                         .velocity = RandomDirection() * Pick(speed) + away * Pick(outward),
                         .age = 0,
                         .lifetime = Pick(lifetime),
                         .size = Pick(size),
                         .angle = glm::radians(Pick(angle)),
                         .spin = glm::radians(Pick(spin)),
                         .phase = phase});
}

void Emitter::Advance(float seconds)
{
    // The exponential makes drag independent of the frame rate: two steps of 0.1 seconds slow a
    // particle as much as one of 0.2.
    const float kept = std::exp(-drag * seconds);
    const float cosine = std::cos(glm::radians(orbit) * seconds);
    const float sine = std::sin(glm::radians(orbit) * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        // Velocity and position turn by the same angle, so the whole path is carried round and not
        // just the place.
        particle.velocity = TurnAboutY(particle.velocity * kept, cosine, sine);
        particle.position = TurnAboutY(particle.position, cosine, sine) + particle.velocity * seconds;
        // Since positions leave out `offset`, the level y = 0 lies at -offset.y here. Rising
        // particles are let through, or one that has just bounced could be turned down again. With
        // a bounce of 0.5, a velocity of (1, -4, 0) becomes (0.5, 2, 0).
        if (bounce && particle.position.y < -offset.y && particle.velocity.y < 0) {
            particle.position.y = -offset.y;
            particle.velocity *= Vector3(1, -1, 1) * *bounce;
        }
    }
    // The survivors keep their order, which Emit needs to find the newest at the back.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Emitter::Clear()
{
    particles.clear();
    owed = 0;
}

void Emitter::Draw(ParticleBatch& batch, const View& view, const Matrix4& toWorld, Color tint) const
{
    // Only the scale along x is measured; it applies to both width and height, and to the bias.
    const float unit = glm::length(Vector3(toWorld[0]));
    for (const Particle& particle : particles) {
        const float progress = Clamp01(particle.age / particle.lifetime);
        Vector3 place = offset + particle.position;
        if (flutter != 0)
            place += glm::sin(flutterRates * particle.age + particle.phase * Vector3(1, 2, 3)) * flutter;

        const Vector2 factors = scale.keys.empty() ? Vector2(1) : Vector2(scale.Sample(progress));
        // Half extents, since a quad is given from its centre: a size of 2 with an aspect of 0.5
        // gives 1 and 0.5 in an unscaled system.
        const Vector2 half = factors * Vector2(1, aspect) * (particle.size * unit / 2);
        const auto [right, up] = Axes(facing, view, toWorld, particle.velocity);
        const float turn = particle.angle + particle.spin * particle.age;
        const float cosine = std::cos(turn);
        const float sine = std::sin(turn);

        ParticleQuad quad{.center = toWorld * Vector4(place, 1),
                          .right = (right * cosine + up * sine) * half.x,
                          .up = (up * cosine - right * sine) * half.y,
                          .shape = shape,
                          .color = color.keys.empty() ? tint : tint * Color::From(color.Sample(progress)),
                          .glow = glow,
                          .bias = bias * unit};
        quad.color.a *= alpha.Evaluate(progress, 1);
        // With a nearFade of 2, a particle is untouched at a depth of 2, at half its opacity at
        // 1.5 and gone at 1.
        if (nearFade > 0)
            quad.color.a *= InverseLerp(nearFade / 2, nearFade, view.DepthOf(quad.center));
        // Raising the centre by half the height puts the lower edge at the particle's place.
        if (facing == ParticleFacing::Upright)
            quad.center += quad.up;
        batch.Add(quad, view);
    }
}

} // namespace Platform
