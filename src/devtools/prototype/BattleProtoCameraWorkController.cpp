/*
 * Plays one camera work at a time, with or without a cut scene around it. StartCameraWork cancels
 * what is running and starts PlayCameraWork, a coroutine that waits in turn for the first fade,
 * the executor and the second fade. For a cut scene, SetLayerAsCutScene changes layers and sky,
 * and LeaveCutScene undoes both at the normal end as well as on Cancel. Slots are looked up in the
 * focus group, so Initialize must have set it.
 */
#include "devtools/prototype/BattleProtoCameraWorkController.h"

#include "devtools/prototype/BattleProtoModel.h"
#include "devtools/prototype/BattleProtoUIManager.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"

namespace BattleProto {
namespace {

/// One event when the screen is covered.
Stream<> FadeOut()
{
    return FromCallback([](Action covered) { UI().Fade(true, std::move(covered)); });
}

} // namespace

void BattleProtoCameraWorkController::Describe(Fields<BattleProtoCameraWorkController>& fields)
{
    fields.Require("sampleCameraController", &BattleProtoCameraWorkController::sampleCameraController);
    fields.Require("cameraWorkExecutor", &BattleProtoCameraWorkController::cameraWorkExecutor);
    fields.Require("simpleCameraWorkExecutor", &BattleProtoCameraWorkController::simpleCameraWorkExecutor);
    fields.Require("cutSceneSkyboxMaterial", &BattleProtoCameraWorkController::cutSceneSkyboxMaterial);
}

void BattleProtoCameraWorkController::InitializeCameraWork()
{
    CameraWork::CameraWorkCallback callback = UI().MakeCameraWorkCallback(focusTrObjectGroup);
    callback.showBattleResult = Bound([this] { ShowResult(BattleProtoModel::Instance().IsEnemyAllDead()); });
    cameraWorkExecutor->Initialize(focusTrObjectGroup, std::move(callback));
}

void BattleProtoCameraWorkController::StartSimpleCameraWork(SimpleCameraWorkType type, int focusIndex,
                                                            Action onCompleted)
{
    simpleCameraWorkExecutor->Execute(type, focusIndex, std::move(onCompleted));
}

void BattleProtoCameraWorkController::StartCameraWork(Asset<CameraWorkObject> cameraWorkObject,
                                                      CameraWorkOptionInfo optionInfo, Completed onCompleted,
                                                      Action onStarted)
{
    // Cancelling comes before the null check, so a call without a camera work still stops the one
    // that is playing.
    Cancel();
    if (!cameraWorkObject)
        return Call(onCompleted, false);
    playing = PlayCameraWork(std::move(cameraWorkObject), std::move(optionInfo), std::move(onCompleted),
                             std::move(onStarted));
}

void BattleProtoCameraWorkController::Cancel()
{
    // The coroutine goes first: finishing the executor below could otherwise let it resume and
    // call onCompleted.
    playing.Dispose();
    simpleCameraWorkExecutor->Cancel();
    // Skipping also takes the tint off the picture and sets the motions' speeds back.
    SkipCameraWork();
    // The flag is already set during the first fade, so a cancel at that point also lifts the
    // cover, though no layer has been moved yet.
    if (isInAnotherSpace)
        LeaveCutScene();
}

void BattleProtoCameraWorkController::ShowResult(bool win)
{
    if (win)
        UI().ShowResultWinUiAsObservable({});
    else
        UI().ShowResultLoseUiAsObservable({});
}

Task BattleProtoCameraWorkController::PlayCameraWork(Asset<CameraWorkObject> cameraWorkObject,
                                                     CameraWorkOptionInfo optionInfo, Completed onCompleted,
                                                     Action onStarted)
{
    if (cameraWorkObject->isAnotherSpace) {
        isInAnotherSpace = true;
        co_await FadeOut();
        sampleCameraController->SetCutSceneCamera(true);
        SetLayerAsCutScene(*cameraWorkObject, optionInfo);
        UI().Fade(false);
    }

    Call(onStarted);
    sampleCameraController->SetCameraAsCameraWork(cameraWorkObject->isSeamless);
    // Turns the executor's completion callback into a stream that the coroutine can wait for. The
    // captured references point into the coroutine's own frame.
    const Stream<bool> run([&](Observer<bool> out) {
        cameraWorkExecutor->Execute(cameraWorkObject, optionInfo, [out](bool isSkipped) { out.Next(isSkipped); });
    });
    const bool isSkipped = (co_await run).value_or(false);

    if (cameraWorkObject->isAnotherSpace) {
        co_await FadeOut();
        LeaveCutScene();
    }
    UI().DestroyCutInUi();
    Call(onCompleted, isSkipped);
}

void BattleProtoCameraWorkController::LeaveCutScene()
{
    isInAnotherSpace = false;
    sampleCameraController->SetCutSceneCamera(false);
    RestoreCutSceneLayers();
    cameraWorkExecutor->Release();
    UI().Fade(false);
}

void BattleProtoCameraWorkController::SetLayerAsCutScene(const CameraWorkObject& cameraWorkObject,
                                                         const CameraWorkOptionInfo& optionInfo)
{
    // Undoing an earlier set-up first means that the sky saved below is the scene's own and not
    // that of the last cut scene.
    RestoreCutSceneLayers();
    const bool isPlayer = cameraWorkObject.actorFocusSide == CameraWork::CameraTargetSide::Player;
    std::vector<int> receivers;
    for (const BattleReceiverEffectData& data : optionInfo.receiverUIEffectList)
        receivers.push_back(data.index);
    // This takes enemy slots only: the receivers if the player's side acts, otherwise the actor.
    // When enemy 1 hits party slots 0 and 2, the list is {1}, and the calls below move enemy 1 and
    // then both party slots.
    UI().HideEnemyStatusesTemporarily(isPlayer ? receivers : std::vector{optionInfo.actorFocusIndex});

    MoveToCutSceneLayer(isPlayer, optionInfo.actorFocusIndex);
    for (const int slot : receivers)
        MoveToCutSceneLayer(!isPlayer, slot);

    const Asset<Material>& sky = cameraWorkObject.anotherSpaceSkybox;
    orgSkyboxMaterial = std::exchange(RenderSettings::Current().skybox, sky ? sky : cutSceneSkyboxMaterial);
}

void BattleProtoCameraWorkController::MoveToCutSceneLayer(bool isPlayer, int slot)
{
    const Ref<GameObject> point = focusTrObjectGroup.GetTr(isPlayer, true, slot);
    if (!point)
        return;
    std::vector<GameObject*> objects = point->Descendants();
    objects.push_back(point.Get());
    for (GameObject* object : objects) {
        // Objects already on the layer are not recorded again. With a receiver listed twice, a
        // second record would hold CutScene as the old layer, and restoring in order would leave
        // the object there.
        if (object->layer != Layer::CutScene)
            layerChangedObjects.emplace_back(object, std::exchange(object->layer, Layer::CutScene));
    }
}

void BattleProtoCameraWorkController::RestoreCutSceneLayers()
{
    // Taking the list out empties it, so a second call restores nothing. Objects destroyed in the
    // meantime are skipped.
    for (const auto& [object, layer] : std::exchange(layerChangedObjects, {})) {
        if (object)
            object->layer = layer;
    }
    UI().ShowAllEnemyStatusesTemporarilyHidden();
    // The optional tells "nothing saved" apart from a saved sky that was itself empty, which is
    // also put back.
    if (const auto sky = std::exchange(orgSkyboxMaterial, std::nullopt))
        RenderSettings::Current().skybox = *sky;
}

} // namespace BattleProto
