#pragma once

#include "core/scenes/SceneBase.h"

namespace Sorvanta {

class BattleCameraController;
class BattlePhaseExecutor;

/// The root of the scene "Battle": it loads the quest's battle, plays its story, and then runs turn after turn.
/// The last turn's end stops the loop; the scene is left from the result panel or by retreating.
class BattleScene : public SceneBase {
public:
    static void Describe(Fields<BattleScene>& fields);

    bool IsAllResourceLoaded() const { return isResourceLoaded && isFieldLoaded && isSkyboxLoaded && isUISceneLoaded; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LoadResources(Action onCompleted) override;
    void Initialize(Action onInitialized) override;
    void OnAnimationEnd() override;

    void LoadUIScene();
    void BindButtons();
    void SubscribeToMessages();
    void StepBack();
    void OnResult(bool isWin);
    void StartBattle();
    void StartTurn();

    Ref<BattleCameraController> cameraController;
    Ref<BattlePhaseExecutor> phaseExecutor;
    Ref<Camera> mainCamera;
    bool isResourceLoaded = false;
    bool isFieldLoaded = false;
    bool isSkyboxLoaded = false;
    bool isUISceneLoaded = false;
};

} // namespace Sorvanta
