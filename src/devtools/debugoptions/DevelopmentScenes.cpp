/*
 * Keeps the table of development scenes and moves the game between them. Page turns each row into
 * a console button whose press runs Open, while All and Has let other code read the table or test
 * a name against it. Buttons and fade callbacks hold references to the rows, so the table must
 * stay in static storage.
 */
#include "devtools/debugoptions/DevelopmentScenes.h"

#include "core/scenes/TransitionManager.h"
#include "platform/console/DebugConsole.h"
#include "platform/system/Clock.h"

namespace Sorvanta::DevelopmentScenes {
namespace {

constexpr Entry scenes[]{
    {"Game", bootScene, "the game from its start"},
    {"Game", "QuestLauncher", "any quest's battle, without the quest screens"},
    {"Samples", "BattleSample", "motions, camera works, environments and the prototype battle", true},
    {"Samples", "HomeSample", "the home field in every environment", true},
    {"Samples", "ScenarioTest", "any story"},
    {"Samples", "CameraTest", "three camera poses"},
    {"Checks", "EnemyCheck", "every enemy model and its motions"},
    {"Checks", "VoiceCheck", "every track and voice"},
    {"Checks", "TestScripts", "the frame time, the input axes, the pointer and an endless road"},
};

void Open(const Entry& scene)
{
    DebugConsole::Close();
    // No scene could bring itself up in stopped time.
    if (Time::Scale() == 0)
        Time::SetScale(1);
    // A scene marked opensCurtain stays covered until it fades in by itself; for the rest, such as
    // "ScenarioTest", this callback does it.
    TransitionManager::FadeOut(std::string(scene.name), TransitionType::Black, [&scene] {
        if (!scene.opensCurtain)
            TransitionManager::FadeIn();
    });
}

} // namespace

std::span<const Entry> All()
{
    return scenes;
}

bool Has(std::string_view name)
{
    // The match is exact, so "boot" does not find "Boot".
    return std::ranges::count(scenes, name, &Entry::name) > 0;
}

ConsolePage Page()
{
    ConsolePage page{"Scenes"};
    for (const Entry& scene : scenes)
        page.options.push_back({std::string(scene.category), std::string(scene.name), 0, [&scene] { Open(scene); }});
    return page;
}

} // namespace Sorvanta::DevelopmentScenes
