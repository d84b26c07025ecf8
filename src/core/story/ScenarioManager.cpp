/*
 * Plays a story's rows one after another on the story layer. `Play` resets the layer and starts
 * `Run`, which loads the pictures, turns the rows into commands and waits for each to complete.
 * Meanwhile the buttons pass taps and skips to the command under `currentCommand`. The last row
 * and a skip both end in `Finish`, which hides the layer and then calls back.
 */
#include "core/story/ScenarioManager.h"

#include "content/loading/ResourceLoadManager.h"
#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace CommonLibrary {
namespace {

constexpr int framesBetweenTaps = 15;
constexpr int framesBetweenSkips = 30;

} // namespace

void ScenarioManager::Describe(Fields<ScenarioManager>& fields)
{
    fields.Require("animator", &ScenarioManager::animator);
    fields.Require("controllerGroup", &ScenarioManager::controllerGroup);
    fields.Require("proceedButton", &ScenarioManager::proceedButton);
    fields.Require("skipButton", &ScenarioManager::skipButton);
}

void ScenarioManager::OnCreate()
{
    Listen(ThrottleFirstFrames(proceedButton->OnClick(), framesBetweenTaps), [this] { Tap(); });
    Listen(ThrottleFirstFrames(skipButton->OnClick(), framesBetweenSkips), [this] { Skip(); });
}

void ScenarioManager::Play(Asset<ScenarioScript> scenarioScript, Action onStoryCompleted)
{
    // The old run has to stop first, because it walks the `commandList` that is cleared below.
    running.Dispose();
    onCompleted = std::move(onStoryCompleted);
    isPlaying = true;
    animator->Play("Show");
    controllerGroup.Initialize();
    currentCommand = nullptr;
    commandList.clear();
    // A null script becomes an empty one, so that it still reaches `Finish` and calls back.
    running = Run(scenarioScript ? std::move(scenarioScript) : std::make_shared<ScenarioScript>());
}

Task ScenarioManager::Run(Asset<ScenarioScript> script)
{
    auto& loaders = Sorvanta::ResourceLoadManager::Instance();
    co_await loaders.menuCharaSpriteLoader.LoadResourceListAsObservable(script->BattleCharaIds());
    co_await loaders.supportCharaLoader.LoadResourceListAsObservable(script->SupportCharaIds());
    co_await loaders.scenarioNpcSpriteLoader.LoadResourceListAsObservable(script->NpcCharaIds());

    for (const ScenarioCommandData& row : script->scenarioCommandDataList) {
        if (auto command = ScenarioCommandBase::Create(row, controllerGroup))
            commandList.push_back(std::move(command));
    }
    const auto executed = FromCallback([this](Action done) { currentCommand->Execute(std::move(done)); });
    for (const auto& command : commandList) {
        currentCommand = command.get();
        co_await executed;
        co_await AfterFrames(1);
    }
    Finish();
}

void ScenarioManager::Tap()
{
    if (currentCommand)
        currentCommand->OnTapped();
}

void ScenarioManager::Skip()
{
    // `Finish` disposes `running`, so a skip while the layer hides ends here. During loading it
    // goes through, with no command to tell.
    if (running.IsDisposed())
        return;
    if (currentCommand)
        currentCommand->OnSkipped();
    Finish();
}

void ScenarioManager::Finish()
{
    running.Dispose();
    currentCommand = nullptr;
    Listen(AnimatorExtension::PlayAsObservable(*animator, "Hide"), [this] {
        // Cleared before the callback, which may start the next story and set it again.
        isPlaying = false;
        CallOnce(onCompleted);
    });
}

} // namespace CommonLibrary
