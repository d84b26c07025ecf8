#pragma once

#include "core/base/Namespaces.h"
#include "platform/graphics/particles/ParticleSystem.h"

namespace Sorvanta {

/// Makes every particle system in and below the object loop and play again, or lets them all die out.
inline void SetParticlesLooping(const GameObject& effect, bool isLooping)
{
    for (ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>()) {
        particles->loop = isLooping;
        if (isLooping)
            particles->Play();
    }
}

} // namespace Sorvanta
