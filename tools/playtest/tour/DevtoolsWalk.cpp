/*
 * Tours the development scenes through the console: first its Options and Scenes pages, then one
 * picture of each listed scene but the boot scene, and last a longer pass through BattleSample. A
 * scene is opened from the console rather than from a button of the scene before, so the order of
 * the list does not matter to the walk.
 */
#include "playtest/tour/Tour.h"

#include "devtools/debugoptions/DevelopmentScenes.h"

namespace Playtest {
namespace {

namespace Shortcuts = Harness::Shortcuts;

void GoTo(Walk& walk, std::string_view scene)
{
    Shortcuts::TapConsole(walk.game, "Scenes");
    Shortcuts::TapConsole(walk.game, scene);
}

void WalkConsole(Walk& walk)
{
    Shortcuts::EnterHome(walk.game);
    for (const std::string_view page : {"Options", "Scenes"}) {
        Shortcuts::TapConsole(walk.game, page);
        walk.Shot(fmt::format("Console{}", page));
    }
}

void WalkMotionCheck(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    GoTo(walk, "BattleSample");
    game.Tap("CastTab");
    game.Tap("Pick2");
    walk.Shot("MotionCheckCast");
    game.Tap("Pick4");
    game.Tap("CameraTab");
    game.Tap("Focus");
    walk.Shot("MotionCheckFocus");
    game.Tap("WorksTab");
    walk.Shot("MotionCheckWorks");
    game.Tap("Awaken");
    game.StepSeconds(1.5f);
    walk.Shot("MotionCheckCutScene");
    game.Tap("MotionCheck/Skip");
    game.Tap("Buff");
    game.WaitFor("BuffDebuff");
    game.StepSeconds(0.3f);
    walk.Shot("MotionCheckBuff");
}

} // namespace

void WalkDevtools(Walk& walk)
{
    WalkConsole(walk);
    for (const auto& scene : Sorvanta::DevelopmentScenes::All()) {
        if (scene.name == Sorvanta::DevelopmentScenes::bootScene)
            continue;
        GoTo(walk, scene.name);
        // This scene alone is pictured after a tap on its first quest row, not as it opens.
        if (scene.name == "QuestLauncher")
            walk.game.Tap("Areas/QuestRow[0]");
        walk.Shot(scene.name);
    }
    WalkMotionCheck(walk);
}

} // namespace Playtest
