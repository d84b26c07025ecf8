#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/particles/Emitter.h"

namespace Platform {

/// Plays its emitters together, in cycles, and draws them in their order (docs/graphics.md). It starts when it is
/// switched on, and drops its particles when it is switched off.
class ParticleSystem : public Drawable {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Begins a cycle, unless one is under way. Particles that are alive stay.
    void Play();
    /// Emits no more; the particles die out.
    void Stop() { isEmitting = false; }
    /// Whether it is emitting or has particles left.
    bool IsPlaying() const { return isEmitting || ParticleCount() > 0; }
    size_t ParticleCount() const;

    std::optional<DrawOrder> OrderIn(const View& view) const override;
    void Draw(const View& view, ParticleBatch& batch) override;

    /// Switched off, the cycle under way is the last.
    bool loop = false;
    /// Multiplies the colours of all its particles.
    Color tint;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Advance(float seconds);

    std::vector<Emitter> emitters;
    /// The length of a cycle; it is stretched to take in every emitter.
    float duration = 0;
    /// How long it seems to have been playing when it is switched on.
    float prewarm = 0;
    bool isRealtime = false;
    int order = 0;

    float time = 0;
    bool isEmitting = false;
};

} // namespace Platform
