/*
 * Draws one glowing quad that faces the camera and whose size wavers with the clock. OnCreate
 * picks a random phase, so that lamps created together do not flicker in step.
 */
#include "platform/graphics/particles/Halo.h"

#include "platform/data/Fields.h"
#include "platform/graphics/particles/ParticleBatch.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace Platform {
namespace {

constexpr float strength = 0.85f;
constexpr double flickerDepth = 0.06;
constexpr double slowFlicker = 2.1;
constexpr double quickFlicker = 7.3;
constexpr float longestPhase = 100;

} // namespace

void Halo::Describe(Fields<Halo>& fields)
{
    fields.Add("color", &Halo::color);
    fields.Add("diameter", &Halo::diameter);
}

void Halo::OnCreate()
{
    phase = Random::Cosmetic().Range(0.0f, longestPhase);
}

std::optional<DrawOrder> Halo::OrderIn(const View& view) const
{
    const Vector3 center = Object().Position();
    if (!view.Sees(center, diameter))
        return std::nullopt;
    // Negating the depth gives the further halo the lower rank: -10 at a depth of 10, against -5
    // at 5.
    return DrawOrder{.isTransparent = true, .rank = -view.DepthOf(center)};
}

void Halo::Draw(const View& view, ParticleBatch& batch)
{
    const double time = Time::Elapsed() + phase;
    // The two waves add up to at most 1.5, which keeps the factor between 0.91 and 1.09.
    const double flicker = 1 + flickerDepth * (std::sin(time * slowFlicker) + std::sin(time * quickFlicker) / 2);
    const float radius = diameter / 2 * Object().LossyScale().x * static_cast<float>(flicker);
    // The last value is the bias: the quad counts as nearer by its own radius.
    batch.Add({Object().Position(), view.right * radius, view.up * radius, batch.glowShape,
               color.WithAlpha(color.a * strength), 1, radius},
              view);
}

} // namespace Platform
