/*
 * Drives the layer of buttons over the home field, leaving the meaning of each button to whoever
 * listens to its click stream. Initialize takes the camera, brings the badge to a known state and
 * starts the balloon, while Show and Hide just play animations.
 */
#include "outgame/home/HomeUIScene.h"

#include "core/scenes/MainCameraManager.h"
#include "outgame/home/HomeMessageController.h"
#include "platform/animation/Animator.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Sorvanta {

void HomeUIScene::Describe(Fields<HomeUIScene>& fields)
{
    fields.Add("canvas", &HomeUIScene::canvas);
    fields.Add("orgCamera", &HomeUIScene::orgCamera);
    fields.Require("animator", &HomeUIScene::animator);
    fields.Require("enhanceButton", &HomeUIScene::enhanceButton);
    fields.Require("questButton", &HomeUIScene::questButton);
    fields.Require("deckButton", &HomeUIScene::deckButton);
    fields.Require("achievementButton", &HomeUIScene::achievementButton);
    fields.Require("gachaButton", &HomeUIScene::gachaButton);
    fields.Require("exchangeButton", &HomeUIScene::exchangeButton);
    fields.Require("menuButton", &HomeUIScene::menuButton);
    fields.Require("achievementBadgeObj", &HomeUIScene::achievementBadgeObj);
    fields.Require("homeMessageController", &HomeUIScene::homeMessageController);
}

void HomeUIScene::Initialize(Ref<Camera> camera)
{
    mainCamera = std::move(camera);
    // The scene's own camera goes only when a MainCameraManager exists to replace it, so the scene
    // still has a picture when it runs without one. The canvas and camera are tested because both
    // may be unset.
    if (MainCameraManager::IsValid() && canvas && orgCamera)
        orgCamera->Object().Destroy();
    // The badge starts hidden, so its real state has to be set after Initialize, as HomeScene does
    // in OnSetForeground.
    SetAchievementBadgeActive(false);
    homeMessageController->Initialize();
}

void HomeUIScene::Show()
{
    animator->Play("Show");
}

void HomeUIScene::Hide()
{
    animator->Play("Hide");
}

} // namespace Sorvanta
