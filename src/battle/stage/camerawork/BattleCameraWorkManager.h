#pragma once

#include "battle/stage/camerawork/CameraWorkExecutor.h"
#include "battle/stage/camerawork/SimpleCameraWorkExecutor.h"
#include "core/base/SingletonComponent.h"
#include "platform/graphics/Camera.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

using CameraWork::CameraWorkObject;
using CameraWork::CameraWorkOptionInfo;
using CameraWork::SimpleCameraWorkType;

/// The battle's director: it plays camera works with their skip button and cut-scene set-up, and the stock moves.
class BattleCameraWorkManager : public SingletonComponent<BattleCameraWorkManager> {
public:
    using Completed = CameraWork::CameraWorkExecutor::Completed;

    static void Describe(Fields<BattleCameraWorkManager>& fields);

    void Initialize();
    /// Cancels a running stock move and plays the camera work. Without one, only the pop-ups show.
    void StartCameraWork(Asset<CameraWorkObject> cameraWorkObject, CameraWorkOptionInfo optionInfo,
                         Completed onCompleted);
    void SkipCameraWork() { cameraWorkExecutor->FinishImmediately(0); }
    void StartSimpleCameraWork(SimpleCameraWorkType type, int focusIndex, Action onCompleted = {});
    /// Opens the win or lose panel, once in a battle.
    void ShowBattleResult();

    Ref<Camera> MainCamera() const { return mainCamera; }

private:
    Task PlayCameraWork(Asset<CameraWorkObject> cameraWorkObject, CameraWorkOptionInfo optionInfo,
                        Completed onCompleted);
    void EnterCutScene(const CameraWorkObject& cameraWorkObject, const CameraWorkOptionInfo& optionInfo);
    void LeaveCutScene();
    void SetCameraAsCutScene(bool isCutScene);
    void SetLayerAsCutScene(const CameraWorkObject& cameraWorkObject, const CameraWorkOptionInfo& optionInfo);
    void RestoreCutSceneLayers();
    void SetUiAsCutScene(const CameraWorkObject& cameraWorkObject, const CameraWorkOptionInfo& optionInfo);
    void RestoreUiFromCutScene();

    Ref<Camera> mainCamera;
    Ref<CameraWork::CameraWorkExecutor> cameraWorkExecutor;
    Ref<CameraWork::SimpleCameraWorkExecutor> simpleCameraWorkExecutor;
    int cameraOrgCullingMask = 0;
    /// The objects moved to the cut-scene layer, with the layers that they came from.
    std::vector<std::pair<Ref<GameObject>, Layer>> layerChangedObjectDict;
    bool isResultShown = false;
};

} // namespace Sorvanta
