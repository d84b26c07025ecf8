/*
 * Runs the frame around the menu screens: music, screen name, item count and navigation buttons.
 * Start loads the menu track, and only its callback plays it and calls Initialize, so the header
 * and footer are not bound before then. From there the display follows MainModel and GameManager
 * through watchers, while the buttons pass their clicks to SequenceManager.
 */
#include "outgame/title/MainScene.h"

#include "content/loading/ResourceLoadManager.h"
#include "content/records/ItemData.h"
#include "core/audio/SoundManager.h"
#include "core/base/AnimatorExtension.h"
#include "core/define/TextExtensions.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/MainModel.h"
#include "core/scenes/SequenceManager.h"
#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/items/IconParts.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

/// The rows of the localization table that translate the screens' names, which are their keys.
constexpr std::string_view sceneNameCategory = "SceneName";

} // namespace

void MainScene::Describe(Fields<MainScene>& fields)
{
    fields.Require("sceneNameText", &MainScene::sceneNameText);
    fields.Require("sceneNameAnimator", &MainScene::sceneNameAnimator);
    fields.Require("headerItemImage", &MainScene::headerItemImage);
    fields.Require("headerItemQuantityText", &MainScene::headerItemQuantityText);
    fields.Require("menuButtonsObj", &MainScene::menuButtonsObj);
    fields.Require("enhanceButton", &MainScene::enhanceButton);
    fields.Require("deckButton", &MainScene::deckButton);
    fields.Require("backButton", &MainScene::backButton);
    fields.Require("homeButton", &MainScene::homeButton);
}

void MainScene::Start()
{
    ResourceLoadManager::Instance().bgmLoader.LoadAsset(*this, Define::BGM_MENU_ID, [this](const auto& track) {
        SoundManager::Instance().PlayBgm(track);
        Initialize();
    });
}

void MainScene::Initialize()
{
    // Set only if empty, as the manager is a singleton and may still hold the handler from an
    // earlier start of this scene. The handler captures nothing, so it can outlive the scene.
    if (auto& onAchieved = AchievementManager::Instance().onAchieved; !onAchieved)
        onAchieved = [](const auto&) { ToastManager::Instance().ShowAchievementToast(); };
    SetUpSceneName();
    SetUpHeaderItem();
    SetUpButtons();
}

void MainScene::SetUpSceneName()
{
    const auto currentName = []() -> const std::string& { return MainModel::Instance().CurrentSceneName(); };
    // After a battle the same screen returns, and so no change would ever bring its name.
    ShowSceneName(currentName());
    // Skip(1) drops the first value, the name already shown above, which would otherwise be hidden
    // and shown again. A running switch is disposed of before the next starts: if B gives way to C
    // while the old name is still hiding, B's task ends there and cannot write its text over C.
    Listen(EveryValueChanged(currentName).Skip(1), [this](const std::string& name) {
        nameSwitch.Dispose();
        nameSwitch = SwitchSceneName(name);
    });
}

// The name is taken by value because the coroutine goes on after the caller's reference may have
// ended. The text changes between the two animations, while it is hidden.
Task MainScene::SwitchSceneName(std::string name)
{
    co_await AnimatorExtension::PlayAsObservable(*sceneNameAnimator, "Hide");
    ShowSceneName(name);
    sceneNameAnimator->Play("Show");
}

void MainScene::ShowSceneName(const std::string& name)
{
    const std::string translated = LocalizationManager::GetLocalizedString(sceneNameCategory, name);
    // A name without a translation is shown as its key.
    sceneNameText->SetText(translated.empty() ? name : translated);
}

void MainScene::SetUpHeaderItem()
{
    const ItemData item(Define::HEADER_DISPLAY_ITEM_TYPE, Define::HEADER_DISPLAY_ITEM_ID);
    ShowItemPicture(item, *headerItemImage);
    // The watcher holds its own copy of the item, since it outlasts this call.
    Watch([item] { return GameManager::Instance().GetOwnedItemQuantity(item.type, item.id); },
          [this](int quantity) { headerItemQuantityText->SetText(IntExtensions::ToTTString(quantity)); });
}

void MainScene::SetUpButtons()
{
    // Ties an object's active state to a MainModel query. The object is captured by reference, so
    // it must live as long as its watcher; those passed below belong to this scene.
    const auto showWhile = [this](GameObject& object, bool (MainModel::*isAvailable)() const) {
        Watch([isAvailable] { return (MainModel::Instance().*isAvailable)(); },
              [&object](bool isShown) { object.SetActive(isShown); });
    };
    showWhile(*menuButtonsObj, &MainModel::IsMainMenuButtonsAvailable);
    showWhile(enhanceButton->Object(), &MainModel::IsEnhanceButtonAvailable);
    showWhile(deckButton->Object(), &MainModel::IsDeckButtonAvailable);

    // Back and home have no watcher here, so this method never hides them.
    OnClick(backButton, [] { SequenceManager::Instance().Back(); });
    OnClick(homeButton, [] { SequenceManager::Instance().BackToHome(); });
    OnClick(enhanceButton, [] { SequenceManager::Instance().ChangeScene(SceneType::EnhanceList); });
    OnClick(deckButton, [] { SequenceManager::Instance().ChangeScene(SceneType::CharaDeck); });
}

} // namespace Sorvanta
