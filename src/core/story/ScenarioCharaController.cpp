/*
 * Drives one character slot of a story scene: its pictures, name, emotion bubble, focus and
 * slides. Initialize comes first, as it supplies the emotion icons and resets the slot. The three
 * character setters all go through SetPictures, which replaces whoever was shown before, and later
 * face changes depend on the sprite set that the battle setter keeps. Slides report their end
 * through a subscription that StopAction can drop.
 */
#include "core/story/ScenarioCharaController.h"

#include "core/base/AnimatorExtension.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace CommonLibrary {
namespace {

/// Shows the picture at its own size, or nothing.
void ShowPicture(Image& image, const Asset<Sprite>& picture)
{
    image.sprite = picture;
    // The native size comes from the sprite, so the sprite has to be assigned first.
    image.SetNativeSize();
    image.SetEnabled(picture != nullptr);
}

} // namespace

// Every reference is required, because the methods dereference them without a null test.
void ScenarioCharaController::Describe(Fields<ScenarioCharaController>& fields)
{
    fields.Require("battleCharaImage", &ScenarioCharaController::battleCharaImage);
    fields.Require("battleCharaFaceImage", &ScenarioCharaController::battleCharaFaceImage);
    fields.Require("supportCharaImage", &ScenarioCharaController::supportCharaImage);
    fields.Require("charaNameText", &ScenarioCharaController::charaNameText);
    fields.Require("focusMarkObj", &ScenarioCharaController::focusMarkObj);
    fields.Require("emotionBaseObj", &ScenarioCharaController::emotionBaseObj);
    fields.Require("emotionBaseImage", &ScenarioCharaController::emotionBaseImage);
    fields.Require("emotionImage", &ScenarioCharaController::emotionImage);
    fields.Require("animator", &ScenarioCharaController::animator);
}

void ScenarioCharaController::Initialize(std::vector<Asset<Sprite>> emotionIcons)
{
    emotionSprites = std::move(emotionIcons);
    // Drops a pending slide callback before the slot is reset, so that an earlier slide cannot
    // report into the new story.
    StopAction();
    SetPictures(nullptr, nullptr, "");
    SetEmotion(0);
    SetFocus(true);
    // SetFocus(true) gives the images their plain colours but also shows the mark, so the mark is
    // switched off again afterwards.
    focusMarkObj->SetActive(false);
    animator->Play("SlideOut", 1);
}

void ScenarioCharaController::SetBattleCharacter(Asset<Sorvanta::MenuCharaSpriteInfo> spriteInfo,
                                                 const std::string& charaName)
{
    // Must run before the sprite info is stored, because SetPictures resets menuCharaSpriteInfo.
    // The face overlay stays hidden until ChangeBattleCharaFace is called.
    SetPictures(spriteInfo ? spriteInfo->standSprite : nullptr, nullptr, charaName);
    if (spriteInfo)
        battleCharaFaceImage->Object().SetAnchoredPosition(spriteInfo->facePos);
    menuCharaSpriteInfo = std::move(spriteInfo);
}

// Shares the support image with NPCs. Since SetPictures drops the battle sprite info, a later face
// change finds no face to show.
void ScenarioCharaController::SetSupportCharacter(const Asset<Sorvanta::SupportCharaSpriteInfo>& spriteInfo,
                                                  const std::string& charaName)
{
    SetPictures(nullptr, spriteInfo ? spriteInfo->baseSprite : nullptr, charaName);
}

void ScenarioCharaController::SetNpcCharacter(const Asset<Sorvanta::ScenarioNpcSpriteInfo>& spriteInfo,
                                              const std::string& charaName)
{
    SetPictures(nullptr, spriteInfo ? spriteInfo->sprite : nullptr, charaName);
}

// The last line decides visibility: Normal hides the overlay even if a sprite was found for it,
// and an overlay without a sprite stays hidden.
void ScenarioCharaController::ChangeBattleCharaFace(ScenarioCharaFaceType faceType)
{
    if (const auto face = menuCharaSpriteInfo ? menuCharaSpriteInfo->GetSpriteByFaceType(faceType) : nullptr)
        ShowPicture(*battleCharaFaceImage, face);
    battleCharaFaceImage->SetEnabled(faceType != ScenarioCharaFaceType::Normal && battleCharaFaceImage->sprite);
}

void ScenarioCharaController::SetEmotion(int emotionId)
{
    // Switched off first, so that the bubble pops up afresh for each new emotion.
    emotionBaseObj->SetActive(false);
    // With three icons, id 1 uses index 0 and id 3 uses index 2, while 4 is logged and shows no
    // bubble. std::ssize is signed, so a negative id compares correctly and merely hides the
    // bubble.
    if (emotionId > std::ssize(emotionSprites)) {
        Log::Error("The story layer has no icon for the emotion {}.", emotionId);
    } else if (emotionId > 0) {
        emotionImage->sprite = emotionSprites[emotionId - 1];
        emotionBaseObj->SetActive(true);
    }
}

// White leaves the listed images in their own colours; the unfocused colour multiplies them down
// to 70 percent brightness.
void ScenarioCharaController::SetFocus(bool isFocused)
{
    for (const Ref<Image>& image : {battleCharaImage, battleCharaFaceImage, emotionBaseImage, emotionImage})
        image->color = isFocused ? Color::White() : unfocusedCharaColor;
    focusMarkObj->SetActive(isFocused);
}

// Leaves emotion, focus and slide state alone, so these carry over when the character in the slot
// changes.
void ScenarioCharaController::SetPictures(const Asset<Sprite>& battle, const Asset<Sprite>& support,
                                          const std::string& charaName)
{
    menuCharaSpriteInfo = nullptr;
    ShowPicture(*battleCharaImage, battle);
    ShowPicture(*battleCharaFaceImage, nullptr);
    ShowPicture(*supportCharaImage, support);
    charaNameText->SetText(charaName);
}

// The subscription lives in compositeDisposable; clearing that set is what keeps onCompleted from
// running.
void ScenarioCharaController::Slide(const char* state, Action onCompleted)
{
    AnimatorExtension::PlayAsObservable(*animator, state)
        .Subscribe(nullptr, std::move(onCompleted))
        .AddTo(compositeDisposable);
}

} // namespace CommonLibrary
