/*
 * Boils a component's switches down to one running state and calls a hook only when that state
 * flips, so enabling twice has no further effect.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace Platform {

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    RefreshRunning();
}

void Component::Create()
{
    if (!IsDestroyed() && !std::exchange(isCreated, true))
        OnCreate();
}

void Component::RefreshRunning()
{
    const bool shouldRun = isCreated && isEnabled && object->IsActiveInHierarchy();
    // Stored before the hooks run, so that a hook that switches the component again starts from
    // the current state.
    if (std::exchange(isRunning, shouldRun) == shouldRun)
        return;
    if (!shouldRun)
        return OnDisable();
    if (!isStarted)
        World::Current().AwaitStart(*this);
    OnEnable();
}

} // namespace Platform
