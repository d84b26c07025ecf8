/*
 * Extends an installed game for development runs, with extra components, a debug console and the
 * set-up for starting in a chosen scene.
 */
#include "app/dev/DevelopmentTools.h"

#include "app/dev/CheckComponents.h"
#include "app/dev/SampleComponents.h"
#include "core/state/GameHooks.h"
#include "devtools/debugoptions/DebugOptions.h"
#include "devtools/debugoptions/DevelopmentScenes.h"
#include "outgame/title/BootScene.h"
#include "platform/console/DebugConsole.h"

namespace Sorvanta {

void InstallDevelopmentTools()
{
    RegisterSampleComponents();
    RegisterCheckComponents();
    GameHooks::Instance().startDebugConsole = [] {
        // The pages are built when the console starts, not when the hook is set, so they reflect
        // the options of that moment.
        DebugConsole::Start({DebugOptions::Current().Page(), DevelopmentScenes::Page()});
    };
}

void PrepareFirstScene(std::string_view sceneName)
{
    if (sceneName != DevelopmentScenes::bootScene)
        BootScene::CreateManagers();
}

} // namespace Sorvanta
