#pragma once

#include "content/loading/SpriteInfos.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class Image;
class Text;
} // namespace Platform

namespace CommonLibrary {

/// One of the story's two character slots. A character whose pictures did not load appears by name alone.
class ScenarioCharaController : public Component {
public:
    static constexpr int initPosX = 500;
    static constexpr Color unfocusedCharaColor{0.7f, 0.7f, 0.7f, 1};

    static void Describe(Fields<ScenarioCharaController>& fields);

    /// Empties the slot and puts it off the screen.
    void Initialize(std::vector<Asset<Sprite>> emotionIcons);

    void SetBattleCharacter(Asset<Sorvanta::MenuCharaSpriteInfo> spriteInfo, const std::string& charaName);
    void SetSupportCharacter(const Asset<Sorvanta::SupportCharaSpriteInfo>& spriteInfo, const std::string& charaName);
    void SetNpcCharacter(const Asset<Sorvanta::ScenarioNpcSpriteInfo>& spriteInfo, const std::string& charaName);

    void SlideIn(Action onCompleted) { Slide("SlideIn", std::move(onCompleted)); }
    void SlideOut(Action onCompleted) { Slide("SlideOut", std::move(onCompleted)); }
    /// Drops the callback of a slide that is under way.
    void StopAction() { compositeDisposable.Clear(); }

    void ChangeBattleCharaFace(ScenarioCharaFaceType faceType);
    /// Ids count from 1; 0 hides the bubble.
    void SetEmotion(int emotionId);
    void SetFocus(bool isFocused);

private:
    void SetPictures(const Asset<Sprite>& battle, const Asset<Sprite>& support, const std::string& charaName);
    void Slide(const char* state, Action onCompleted);

    Ref<Image> battleCharaImage;
    Ref<Image> battleCharaFaceImage;
    Ref<Image> supportCharaImage;
    Ref<Text> charaNameText;
    /// Marks the name of whoever has the focus.
    Ref<GameObject> focusMarkObj;
    Ref<GameObject> emotionBaseObj;
    Ref<Image> emotionBaseImage;
    Ref<Image> emotionImage;
    Ref<Animator> animator;

    Asset<Sorvanta::MenuCharaSpriteInfo> menuCharaSpriteInfo;
    std::vector<Asset<Sprite>> emotionSprites;
    DisposableSet compositeDisposable;
};

} // namespace CommonLibrary
