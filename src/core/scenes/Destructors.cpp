/*
 * Acts on a target object once an effect on the component's own object is over. AnimatorDestructor
 * subscribes once at its start, while the two particle components ask AreParticlesPlaying on each
 * update.
 */
#include "core/scenes/Destructors.h"

#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"
#include "platform/graphics/particles/ParticleSystem.h"

namespace CommonLibrary {

void DestructorBase::Describe(Fields<DestructorBase>& fields)
{
    fields.Add("destructorTarget", &DestructorBase::destructorTarget);
}

void AnimatorDestructor::Start()
{
    if (auto* animator = GetComponent<Animator>())
        Listen(AnimatorExtension::EndAsObservable(*animator), [this] { Target().Destroy(); });
}

void ParticleDeactivator::Update()
{
    if (!AreParticlesPlaying(*this))
        Target().SetActive(false);
}

void ParticleDestructor::Update()
{
    if (!AreParticlesPlaying(*this))
        Target().Destroy();
}

bool AreParticlesPlaying(const Component& component)
{
    // A missing particle system counts as stopped, so a ParticleDestructor without one destroys
    // its target on its first update.
    const auto* particles = component.GetComponent<ParticleSystem>();
    return particles && particles->IsPlaying();
}

} // namespace CommonLibrary
