#pragma once

#include "battle/stage/camerawork/CameraWorkExecutor.h"
#include "battle/stage/camerawork/SimpleCameraWorkExecutor.h"
#include "core/base/SingletonComponent.h"
#include "devtools/samples/SampleCameraController.h"
#include "platform/streams/Task.h"

namespace BattleProto {

using namespace Sorvanta;
using CameraWork::CameraWorkObject;
using CameraWork::CameraWorkOptionInfo;
using CameraWork::SimpleCameraWorkType;

/// The sample scene's director: it plays camera works with their cut-scene set-up, and the stock moves.
class BattleProtoCameraWorkController : public SingletonComponent<BattleProtoCameraWorkController> {
public:
    using Completed = CameraWork::CameraWorkExecutor::Completed;

    static void Describe(Fields<BattleProtoCameraWorkController>& fields);

    void Initialize(const CameraWork::CameraFocusTrObjectGroup& group) { focusTrObjectGroup = group; }
    /// Binds the executor to the prototype's screen; the motion check binds it to its own.
    void InitializeCameraWork();

    void StartSimpleCameraWork(SimpleCameraWorkType type, int focusIndex, Action onCompleted = {});
    /// Cancels whatever is playing, and plays this. Without a camera work it only calls back. `onStarted`
    /// comes once a cut scene's first fade has covered the screen, and otherwise at once.
    void StartCameraWork(Asset<CameraWorkObject> cameraWorkObject, CameraWorkOptionInfo optionInfo,
                         Completed onCompleted, Action onStarted = {});
    void SkipCameraWork() { cameraWorkExecutor->FinishImmediately(0); }
    /// Ends the camera work and the stock move without their callbacks, and puts layers, sky and fade back.
    void Cancel();

    void ShowResult(bool win);

    /// Moves the actor and its receivers to the cut-scene layer, under the cut scene's sky.
    void SetLayerAsCutScene(const CameraWorkObject& cameraWorkObject, const CameraWorkOptionInfo& optionInfo);
    void RestoreCutSceneLayers();

private:
    Task PlayCameraWork(Asset<CameraWorkObject> cameraWorkObject, CameraWorkOptionInfo optionInfo,
                        Completed onCompleted, Action onStarted);
    void MoveToCutSceneLayer(bool isPlayer, int slot);
    void LeaveCutScene();

    Ref<Sample::SampleCameraController> sampleCameraController;
    Ref<CameraWork::CameraWorkExecutor> cameraWorkExecutor;
    Ref<CameraWork::SimpleCameraWorkExecutor> simpleCameraWorkExecutor;
    Asset<Material> cutSceneSkyboxMaterial;

    CameraWork::CameraFocusTrObjectGroup focusTrObjectGroup;
    /// The objects moved to the cut-scene layer, with the layers that they came from.
    std::vector<std::pair<Ref<GameObject>, Layer>> layerChangedObjects;
    /// Set for as long as the cut scene's sky is up.
    std::optional<Asset<Material>> orgSkyboxMaterial;
    Subscription playing;
    /// From the start of a cut scene's first fade to the end of its second.
    bool isInAnotherSpace = false;
};

/// The director of the scene that is loaded.
inline BattleProtoCameraWorkController& Director()
{
    return *BattleProtoCameraWorkController::Instance();
}

} // namespace BattleProto
