/*
 * Fills the component registry, installs the hooks and opens the first scene. InstallGame has to
 * come before StartGame, because the scene data names components that must be registered by then.
 */
#include "app/Game.h"

#include "app/Hooks.h"
#include "app/components/Components.h"
#include "core/audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Process.h"

namespace Sorvanta {

void RegisterComponents()
{
    RegisterEngineComponents();
    RegisterWidgetComponents();
    RegisterServiceComponents();
    RegisterStageComponents();
    RegisterBattleUIComponents();
    RegisterHomeComponents();
    RegisterMenuComponents();
    RegisterGrowthComponents();
    RegisterOutgameComponents();
    RegisterDeckComponents();
}

void InstallGame()
{
    RegisterComponents();
    InstallHooks();
}

void StartGame(std::string firstScene)
{
    SoundManager::CreateInstance();
    // The lambda holds its own copy of firstScene, so the name is still valid if the load reports
    // back after StartGame has returned.
    Scenes::Load(firstScene, Scenes::Mode::Single, [firstScene](const SceneHandle& scene) {
        if (!scene)
            Halt(fmt::format("its scene {} cannot be loaded", firstScene));
    });
}

} // namespace Sorvanta
