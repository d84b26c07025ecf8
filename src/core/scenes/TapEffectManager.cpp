/*
 * Shows a pooled particle effect where a single tap begins. The manager loads the pool at its
 * start and takes a copy for a tap while isActive is set; each copy watches its own particles and
 * releases itself, so the manager keeps no list of them.
 */
#include "core/scenes/TapEffectManager.h"

#include "core/base/InputManager.h"
#include "core/scenes/Destructors.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"

namespace CommonLibrary {

void TapEffect::Update()
{
    if (!AreParticlesPlaying(*this))
        Release();
}

void TapEffectManager::Describe(Fields<TapEffectManager>& fields)
{
    fields.Require("targetCamera", &TapEffectManager::targetCamera);
    fields.Require("tapEffectBase", &TapEffectManager::tapEffectBase);
}

void TapEffectManager::Start()
{
    constexpr int preloadedCount = 5;
    tapEffectBase->Load(Object(), preloadedCount, false);
}

void TapEffectManager::Update()
{
    if (!isActive || !InputManager::IsBeganSingleTap())
        return;
    // The point is taken at depth 0, and worldForward then moves the copy forward from there.
    const Vector3 point = targetCamera->ScreenToWorldPoint({Input::Touches().front().position, 0});
    tapEffectBase->GetCopy(point + worldForward, noRotation);
}

} // namespace CommonLibrary
