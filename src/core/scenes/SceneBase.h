#pragma once

#include "core/base/Namespaces.h"
#include "core/scenes/SceneType.h"
#include "core/ui/View.h"

namespace Platform {
class Animator;
class Camera;
class Canvas;
} // namespace Platform

namespace Sorvanta {

/// The root component of a scene that the sequencer starts and ends. It stands on the scene's first object.
class SceneBase : public View {
public:
    static void Describe(Fields<SceneBase>& fields);

    /// The title in the shell's header.
    virtual std::string SceneName() const { return sceneName; }
    /// The character that the background scene shows. It is asked before the scene has been initialised.
    virtual int AdditiveSceneCharaId() const { return 0; }

    /// From the game state's next step: loads, initialises, plays "Show", then calls back.
    void StartScene(Action onPrepared = {});
    /// Saves what the scene changed, plays "Hide", then calls back: the scene may be unloaded.
    void PlayEndAnimation(Action onCompleted);

    MainMenuButtonsType mainMenuButtonsType = MainMenuButtonsType::None;
    SubMenuButtonsType subMenuButtonsType = SubMenuButtonsType::None;
    AdditiveSubType additiveSubType = AdditiveSubType::None;

protected:
    void SetSceneName(std::string name) { sceneName = std::move(name); }

    // The curtain stays shut until these two have called back, so they must do so on every path.
    virtual void LoadResources(Action onCompleted) { onCompleted(); }
    virtual void Initialize(Action onInitialized) { onInitialized(); }
    /// "Show" has ended, and the sequencer has been told.
    virtual void OnAnimationEnd() {}
    virtual void OnBeforeEndAnimation(Action onCompleted);
    /// "Hide" has ended, and the scene is about to be unloaded.
    virtual void OnSceneLeft() {}

    // All three are optional.
    Ref<Animator> animator;
    Ref<Canvas> canvas;
    /// Stands in until the shell's camera takes over.
    Ref<Camera> orgCamera;
    /// Set it after changing player data, to have that saved when the scene ends.
    bool isDataChanged = false;

private:
    void UseSharedCamera();
    void PlayStartAnimation(Action onCompleted) { PlayState("Show", std::move(onCompleted)); }
    void PlayState(const char* state, Action onCompleted);

    std::string sceneName;
};

/// What the sequencer needs of the home scene's root component.
class HomeScreen {
public:
    virtual ~HomeScreen() = default;

    virtual void ShowUI() = 0;
    virtual void HideUI() = 0;
    /// Home is in front again and the curtain has opened.
    virtual void OnSetForeground() = 0;
};

} // namespace Sorvanta
