#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace CommonLibrary {

/// The base of the components that clean up after an animation or a burst of particles.
class DestructorBase : public Component {
public:
    static void Describe(Fields<DestructorBase>& fields);

protected:
    GameObject& Target() const { return destructorTarget ? *destructorTarget : Object(); }

private:
    /// Its own object when left out.
    Ref<GameObject> destructorTarget;
};

/// Destroys its target when the state of its animator ends.
class AnimatorDestructor : public DestructorBase {
    void Start() override;
};

/// Switches its target off when its particle system has stopped.
class ParticleDeactivator : public DestructorBase {
    void Update() override;
};

/// Destroys its target when its particle system has stopped.
class ParticleDestructor : public DestructorBase {
    void Update() override;
};

/// Whether the particle system on the component's object is playing; false when there is none.
bool AreParticlesPlaying(const Component& component);

} // namespace CommonLibrary
