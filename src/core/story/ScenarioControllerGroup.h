#pragma once

#include "core/story/ScenarioCharaController.h"
#include "core/story/ScenarioMessageController.h"

namespace CommonLibrary {

/// The layer that covers the characters, and the screen behind them.
class ScenarioFadeController : public Component {
public:
    /// Starts uncovered, however the last story ended.
    void Initialize();
    void FadeOut(Action onCompleted) { Fade("FadeOut", std::move(onCompleted)); }
    void FadeIn(Action onCompleted) { Fade("FadeIn", std::move(onCompleted)); }
    /// Uncovers at once, and drops the callback of a fade that is under way.
    void StopAction();

private:
    void Fade(const char* state, Action onCompleted);

    Ref<Animator> animator;
    DisposableSet compositeDisposable;
};

/// The story's own background, which stays off: stories play over the screen that is showing.
class ScenarioBGController : public Component {
public:
    static void Describe(Fields<ScenarioBGController>& fields);

    void Initialize();

private:
    Ref<Image> bgImage;
};

/// Everything on the story layer that a command may work.
struct ScenarioControllerGroup {
    static void Describe(Fields<ScenarioControllerGroup>& fields);

    /// Clears away the last story.
    void Initialize() const;

    /// Any slot but 1 means slot 2.
    ScenarioCharaController& GetCharaControllerBySlotId(int slotId) const;
    ScenarioCharaController& GetTheOtherCharaControllerBySlotId(int slotId) const;

    /// Each gives none unless the pictures have been loaded.
    static Asset<Sorvanta::MenuCharaSpriteInfo> GetBattleCharaSpriteInfoByCharaId(int charaId);
    static Asset<Sorvanta::SupportCharaSpriteInfo> GetSupportCharaSpriteInfoByCharaId(int charaId);
    static Asset<Sorvanta::ScenarioNpcSpriteInfo> GetNpcCharaSpriteInfoByNpcId(int npcId);

    Ref<ScenarioBGController> bgController;
    Ref<ScenarioCharaController> charaController1;
    Ref<ScenarioCharaController> charaController2;
    Ref<ScenarioMessageController> messageController;
    Ref<ScenarioFadeController> fadeController;
    /// The normal balloon, then the shout.
    std::vector<Asset<Sprite>> talkBalloonSprites;
    std::vector<Asset<Sprite>> emotionSprites;
};

} // namespace CommonLibrary
