/*
 * Hands a scene name and a delay to the loading scene, whose Start takes the request, waits, and
 * then loads that scene through TransitionManager.
 */
#include "core/scenes/LoadingScene.h"

#include "core/scenes/TransitionManager.h"

namespace Sorvanta {

void LoadingModel::SetNextScene(std::string sceneName, float seconds)
{
    nextSceneName = std::move(sceneName);
    delay = seconds;
    isRequested = true;
}

void LoadingScene::Start()
{
    LoadingModel& model = LoadingModel::Instance();
    if (model.TakeRequest())
        Listen(AfterSeconds(model.Delay()), [&model] { TransitionManager::LoadBehindCurtain(model.NextSceneName()); });
}

} // namespace Sorvanta
