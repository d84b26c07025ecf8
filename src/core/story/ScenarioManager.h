#pragma once

#include "core/base/SingletonComponent.h"
#include "core/story/ScenarioCommands.h"
#include "platform/streams/Task.h"

namespace Platform {
class Button;
}

namespace CommonLibrary {

/// Plays a story over whatever screen is showing. It records nothing: the caller marks the story read.
class ScenarioManager : public TemplateSingleton<ScenarioManager> {
public:
    static void Describe(Fields<ScenarioManager>& fields);

    /// Calls back once, when the layer has hidden after the last row or a skip. Do not call it again before that.
    void Play(Asset<ScenarioScript> scenarioScript, Action onStoryCompleted);
    /// From `Play` until it calls back.
    bool IsPlaying() const { return isPlaying; }

private:
    void OnCreate() override;

    Task Run(Asset<ScenarioScript> script);
    void Tap();
    void Skip();
    void Finish();

    Ref<Animator> animator;
    ScenarioControllerGroup controllerGroup;
    Ref<Button> proceedButton;
    Ref<Button> skipButton;

    Action onCompleted;
    std::vector<std::unique_ptr<ScenarioCommandBase>> commandList;
    /// None while the pictures load, and once the story is ending.
    ScenarioCommandBase* currentCommand = nullptr;
    Task running;
    bool isPlaying = false;
};

} // namespace CommonLibrary
