/*
 * Runs the clock of a cycle and hands each stretch of it to the emitters. OnCreate settles the
 * cycle's length before anything plays, and OnEnable starts it. LateUpdate then calls Advance
 * while anything is emitting or alive, so particles outlive the end of emission.
 */
#include "platform/graphics/particles/ParticleSystem.h"

#include "platform/data/Fields.h"
#include "platform/graphics/View.h"
#include "platform/system/Clock.h"

namespace Platform {
namespace {

/// A cycle goes on this long after its last emitter, so that a burst at its very end still falls within it.
constexpr float cycleMargin = 0.01f;
constexpr float defaultLoopLength = 0.5f;
constexpr int prewarmSteps = 24;

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields)
{
    fields.Add("Emitter", &ParticleSystem::emitters);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("prewarm", &ParticleSystem::prewarm);
    fields.Add("isRealtime", &ParticleSystem::isRealtime);
    fields.Add("order", &ParticleSystem::order);
    fields.Add("tint", &ParticleSystem::tint);
    fields.Event("Play", &ParticleSystem::Play);
    fields.Event("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate()
{
    // The length has to be above zero, as Advance uses it up pass by pass when it loops.
    if (duration <= 0)
        duration = loop ? defaultLoopLength : cycleMargin;
    for (const Emitter& emitter : emitters)
        duration = std::max(duration, emitter.EndTime() + cycleMargin);
    // Without a loop the burst comes once per cycle, which the infinite length tells Reserve.
    for (Emitter& emitter : emitters)
        emitter.Reserve(loop ? duration : std::numeric_limits<float>::infinity());
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    Play();
    // Particles emitted in one step all age by that whole step, so a single long one would leave
    // them with the same age. A prewarm of 2.4 runs as 24 steps of 0.1 seconds.
    for (int step = 0; prewarm > 0 && step < prewarmSteps; ++step)
        Advance(prewarm / prewarmSteps);
}

void ParticleSystem::OnDisable()
{
    Drawable::OnDisable();
    // Stopping also makes the Play of the next OnEnable start at time 0.
    Stop();
    for (Emitter& emitter : emitters)
        emitter.Clear();
}

void ParticleSystem::Play()
{
    if (!std::exchange(isEmitting, true))
        time = 0;
}

size_t ParticleSystem::ParticleCount() const
{
    size_t count = 0;
    for (const Emitter& emitter : emitters)
        count += emitter.ParticleCount();
    return count;
}

void ParticleSystem::LateUpdate()
{
    if (IsPlaying())
        Advance(Time::Delta(isRealtime));
}

void ParticleSystem::Advance(float seconds)
{
    // A step may cross the end of a cycle. With a duration of 1, a time of 0.9 and 0.3 seconds to
    // go, a loop emits from 0.9 to 1, then from 0 to 0.2. Without a loop it ends after the first
    // part.
    for (float left = seconds; isEmitting && left > 0;) {
        const float until = std::min(time + left, duration);
        for (Emitter& emitter : emitters)
            emitter.Emit(time, until);
        const bool hasCycleEnded = until >= duration;
        left = hasCycleEnded ? left - (until - time) : 0;
        time = hasCycleEnded ? 0 : until;
        isEmitting = loop || !hasCycleEnded;
    }
    // This happens even when emission has stopped, so that the remaining particles age and die.
    for (Emitter& emitter : emitters)
        emitter.Advance(seconds);
}

std::optional<DrawOrder> ParticleSystem::OrderIn(const View& view) const
{
    if (ParticleCount() == 0)
        return std::nullopt;
    return DrawOrder{true, order, -view.DepthOf(Object().Position())};
}

void ParticleSystem::Draw(const View& view, ParticleBatch& batch)
{
    for (const Emitter& emitter : emitters)
        emitter.Draw(batch, view, Object().LocalToWorld(), tint);
}

} // namespace Platform
