#pragma once

#include "core/ui/View.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

/// The shell that stays loaded under every screen outside battle: the menu music, the header and the footer.
class MainScene : public View {
public:
    static void Describe(Fields<MainScene>& fields);

private:
    void Start() override;
    void Initialize();
    void SetUpSceneName();
    Task SwitchSceneName(std::string name);
    void ShowSceneName(const std::string& name);
    void SetUpHeaderItem();
    void SetUpButtons();

    Ref<Text> sceneNameText;
    Ref<Animator> sceneNameAnimator;
    Ref<Image> headerItemImage;
    Ref<Text> headerItemQuantityText;
    Ref<GameObject> menuButtonsObj;
    Ref<Button> enhanceButton;
    Ref<Button> deckButton;
    Ref<Button> backButton;
    Ref<Button> homeButton;

    Task nameSwitch;
};

} // namespace Sorvanta
