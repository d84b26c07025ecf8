#pragma once

#include "core/base/SingletonComponent.h"
#include "core/scenes/SceneType.h"

namespace Platform {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace CommonLibrary {

/// `Chara` is black with a character's portrait, `Black` is plain, and `Loading` is clear but still stops all input.
NAMED_ENUM(TransitionType, Chara = 1, Black = 2, Loading = 3);

/// The curtain that hides a change of scene.
class TransitionManager : public TemplateSingleton<TransitionManager> {
public:
    static void Describe(Fields<TransitionManager>& fields);

    /// Closes the curtain and calls back once it covers the screen. During a transition the request is dropped and
    /// never calls back.
    static void FadeOut(TransitionType transitionType, Action completedEvent);
    /// Closes the curtain, then `LoadBehindCurtain`.
    static void FadeOut(std::string sceneName, TransitionType transitionType, Action onCompleted = {});
    static void FadeOut(SceneType sceneType, TransitionType transitionType, Action onCompleted = {});
    /// Loads the scene alone and calls back. When it cannot be loaded, the curtain opens again instead.
    static void LoadBehindCurtain(std::string sceneName, Action onCompleted = {});
    /// Opens the curtain and calls back once it is open. Outside a transition it does nothing and never calls back.
    static void FadeIn(Action completedEvent = {});

    /// From an accepted `FadeOut` until the curtain is fully open again.
    static bool IsOnTransition() { return IsValid() && Instance().isOnTransition; }
    bool ShowChara() const { return transitionType == TransitionType::Chara; }
    bool IsBackGroundTransparent() const { return transitionType == TransitionType::Loading; }

private:
    void OnCreate() override { Object().SetActive(false); }

    void Show(TransitionType type, Action completedEvent);
    void Hide(Action completedEvent);
    void SetPortrait(Action onSet);
    void ShowPortrait(const Asset<Sprite>& picture, Color background);

    Ref<Animator> animator;
    Ref<Image> panelImage;
    Ref<GameObject> charaBaseObj;
    Ref<Image> charaBGImage;
    Ref<Image> charaImageShadow;
    Ref<Image> charaImage;
    Ref<Text> charaNameText;
    /// Laid under the waiting mark of a clear curtain, so that the mark never reads over the screen beneath it.
    Ref<GameObject> waitingShade;

    TransitionType transitionType = TransitionType::Chara;
    bool isOnTransition = false;
    DisposableSet closing;
    /// Everyone who waits for the opening that is under way.
    std::vector<Action> onOpened;
};

} // namespace CommonLibrary
