#pragma once

#include "core/scenes/SceneBase.h"

namespace Sorvanta {

class HomeCameraController;
class HomeFieldController;
class HomePlayerCharaController;
class HomeRewardManager;

/// The hub: the party on its field, under the menu buttons. It stays loaded while other screens open over it.
class HomeScene : public SceneBase, public HomeScreen {
public:
    static void Describe(Fields<HomeScene>& fields);

    std::string SceneName() const override { return "ホーム"; }
    void ShowUI() override;
    void HideUI() override;
    /// Refreshes the achievement badge, and grants the login bonus on a new day.
    void OnSetForeground() override;

    bool IsAllResourceLoaded() const { return isResourceLoaded && isFieldLoaded && isSkyboxLoaded && isUISceneLoaded; }
    std::vector<Ref<GameObject>> PlayerCharaTrs() const;

private:
    void LoadResources(Action onCompleted) override;
    void Initialize(Action onInitialized) override;
    void OnAnimationEnd() override { ShowUI(); }

    void TakePlaces(const HomeFieldController& field);
    void SetUpUI();
    static void DoLoginBonusProcess();

    Ref<HomeCameraController> cameraController;
    std::vector<Ref<HomePlayerCharaController>> playerCharaControllers;
    Ref<HomeRewardManager> homeRewardManager;
    Ref<Camera> mainCamera;

    bool isResourceLoaded = false;
    bool isFieldLoaded = false;
    bool isSkyboxLoaded = false;
    bool isUISceneLoaded = false;
};

} // namespace Sorvanta
