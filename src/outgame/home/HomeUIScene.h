#pragma once

#include "core/base/SingletonComponent.h"
#include "core/ui/View.h"

namespace Platform {
class Camera;
class Canvas;
} // namespace Platform

namespace Sorvanta {

class HomeMessageController;

/// What lies over the home field: the menu buttons, the achievement badge and the speech balloon.
class HomeUIScene : public SingletonComponent<HomeUIScene, View> {
public:
    static void Describe(Fields<HomeUIScene>& fields);

    void Initialize(Ref<Camera> camera);
    void Show();
    void Hide();
    void SetAchievementBadgeActive(bool isActive) { achievementBadgeObj->SetActive(isActive); }

    Stream<> OnEnhanceButtonClickAsObservable() const { return Clicks(enhanceButton); }
    Stream<> OnQuestButtonClickAsObservable() const { return Clicks(questButton); }
    Stream<> OnDeckButtonClickAsObservable() const { return Clicks(deckButton); }
    Stream<> OnAchievementButtonClickAsObservable() const { return Clicks(achievementButton); }
    Stream<> OnGachaButtonClickAsObservable() const { return Clicks(gachaButton); }
    Stream<> OnExchangeButtonClickAsObservable() const { return Clicks(exchangeButton); }
    Stream<> OnMenuButtonClickAsObservable() const { return Clicks(menuButton); }

private:
    Ref<Canvas> canvas;
    /// Stands in until the shell's camera takes over. It and the canvas are optional.
    Ref<Camera> orgCamera;
    Ref<Animator> animator;
    Ref<Button> enhanceButton;
    Ref<Button> questButton;
    Ref<Button> deckButton;
    Ref<Button> achievementButton;
    Ref<Button> gachaButton;
    Ref<Button> exchangeButton;
    Ref<Button> menuButton;
    Ref<GameObject> achievementBadgeObj;
    Ref<HomeMessageController> homeMessageController;

    Ref<Camera> mainCamera;
};

} // namespace Sorvanta
