/*
 * Closes a curtain over the screen, keeps it shut while scenes change, and opens it again. A
 * transition lasts from Show until the opening animation has ended: during it a further FadeOut is
 * dropped along with its callback, and outside it FadeIn does nothing. The overloads that name a
 * scene load it once the curtain is shut, before calling back. The closing subscriptions cover
 * both the portrait's load and the closing animation, so Hide can cancel either.
 */
#include "core/scenes/TransitionManager.h"

#include "content/loading/ResourceLoadManager.h"
#include "core/base/AnimatorExtension.h"
#include "core/state/GameManager.h"
#include "platform/data/Fields.h"
#include "platform/system/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace CommonLibrary {

void TransitionManager::Describe(Fields<TransitionManager>& fields)
{
    fields.Require("animator", &TransitionManager::animator);
    fields.Require("panelImage", &TransitionManager::panelImage);
    fields.Require("charaBaseObj", &TransitionManager::charaBaseObj);
    fields.Require("charaBGImage", &TransitionManager::charaBGImage);
    fields.Require("charaImageShadow", &TransitionManager::charaImageShadow);
    fields.Require("charaImage", &TransitionManager::charaImage);
    fields.Require("charaNameText", &TransitionManager::charaNameText);
    fields.Require("waitingShade", &TransitionManager::waitingShade);
}

void TransitionManager::FadeOut(TransitionType transitionType, Action completedEvent)
{
    if (!IsOnTransition())
        Instance().Show(transitionType, std::move(completedEvent));
}

void TransitionManager::FadeOut(std::string sceneName, TransitionType transitionType, Action onCompleted)
{
    FadeOut(transitionType, [sceneName = std::move(sceneName), onCompleted = std::move(onCompleted)] {
        LoadBehindCurtain(sceneName, onCompleted);
    });
}

void TransitionManager::FadeOut(SceneType sceneType, TransitionType transitionType, Action onCompleted)
{
    FadeOut(std::string(NameOf(sceneType)), transitionType, std::move(onCompleted));
}

void TransitionManager::LoadBehindCurtain(std::string sceneName, Action onCompleted)
{
    Scenes::Load(std::move(sceneName), Scenes::Mode::Single,
                 [onCompleted = std::move(onCompleted)](const SceneHandle& scene) {
                     // After a successful load the curtain stays shut until the new scene or
                     // onCompleted calls FadeIn. After a failed one onCompleted is not called, so
                     // the curtain is opened here.
                     if (scene)
                         Call(onCompleted);
                     else
                         FadeIn();
                 });
}

void TransitionManager::FadeIn(Action completedEvent)
{
    if (IsOnTransition())
        Instance().Hide(std::move(completedEvent));
}

void TransitionManager::Show(TransitionType type, Action completedEvent)
{
    transitionType = type;
    isOnTransition = true;
    panelImage->color = IsBackGroundTransparent() ? Color::Clear() : Color::Black();
    charaBaseObj->SetActive(ShowChara());
    waitingShade->SetActive(IsBackGroundTransparent());
    // Hide leaves the object switched off, so it is switched on before its animator is asked to
    // play.
    Object().SetActive(true);

    // The closing animation waits for the portrait, so the picture does not pop in halfway.
    // Without a character to show, the callback runs at once.
    SetPortrait([this, completedEvent = std::move(completedEvent)] {
        const auto closed = AnimatorExtension::PlayAsObservable(*animator, ShowChara() ? "FadeOut" : "FadeOutFast");
        closing.Add(closed.Subscribe([this, completedEvent] {
            // The loop starts before the callback, because the callback may call FadeIn at once
            // and "Loop" would then replace the opening animation.
            animator->Play("Loop");
            Call(completedEvent);
        }));
    });
}

void TransitionManager::Hide(Action completedEvent)
{
    // An opening asked for before the curtain has shut cancels the portrait's load and the
    // closing, and the callback given to FadeOut is then not run.
    closing.Clear();
    onOpened.push_back(std::move(completedEvent));
    // Only the first caller starts the animation. A second one during the opening makes the size 2
    // and returns, and its callback runs with the first when the opening ends.
    if (onOpened.size() > 1)
        return;

    Listen(AnimatorExtension::PlayAsObservable(*animator, ShowChara() ? "FadeIn" : "FadeInFast"), [this] {
        isOnTransition = false;
        Object().SetActive(false);
        // The flag, the object and the list are all reset before the callbacks run, so a callback
        // can start a new FadeOut without having its curtain switched off or its list cleared
        // afterwards.
        for (const Action& callback : std::exchange(onOpened, {}))
            Call(callback);
    });
}

void TransitionManager::SetPortrait(Action onSet)
{
    if (!ShowChara())
        return onSet();
    auto candidates = GameManager::Instance().GetCharaIdsForTransition();
    if (candidates.empty()) {
        ShowPortrait(nullptr, {});
        return onSet();
    }

    // Shuffling and taking the first entry picks one candidate at random.
    Random::Cosmetic().Shuffle(candidates);
    const auto& chara = candidates.front();
    charaNameText->SetText(chara.isOwned ? chara.name : "？？？");
    charaImage->color = chara.isOwned ? Color::White() : Color::Black();

    // This lambda may capture by reference because it is called before the method returns. The
    // inner one can run later and so copies what it needs. The picture is a pointer to a member,
    // which lets one body serve both loaders.
    const auto load = [&](auto& loader, auto picture) {
        closing.Add(loader.LoadAsset(*this, chara.charaId, [this, picture, onSet](const auto& info) {
            // A failed load still calls onSet, or the curtain would never close; it then closes
            // without a portrait.
            ShowPortrait(info ? (*info).*picture : nullptr, info ? info->bgColor : Color());
            onSet();
        }));
    };
    auto& loaders = Sorvanta::ResourceLoadManager::Instance();
    if (chara.isBattleChara)
        load(loaders.menuCharaSpriteLoader, &Sorvanta::MenuCharaSpriteInfo::bustUpSprite);
    else
        load(loaders.supportCharaLoader, &Sorvanta::SupportCharaSpriteInfo::baseSprite);
}

void TransitionManager::ShowPortrait(const Asset<Sprite>& picture, Color background)
{
    // This overrides what Show has set: without a picture the whole character block is hidden.
    charaBaseObj->SetActive(picture != nullptr);
    charaBGImage->color = background;
    charaImageShadow->sprite = picture;
    charaImage->sprite = picture;
}

} // namespace CommonLibrary
