#include "app/Game.h"

#include "app/Hooks.h"
#include "app/components/Components.h"
#include "core/audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scenes.h"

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
    Scenes::Load(std::move(firstScene), Scenes::Mode::Single);
}

} // namespace Sorvanta
