/*
 * Runs a camera work from start to end in one coroutine. A work set in another space is framed by
 * two fades: the cut scene is set up while the first covers the screen and taken down while the
 * second does. Entering and leaving share the saved culling mask and the list of changed layers,
 * so an entry needs its leave. Initialize must run before the first work, since it saves the mask
 * and hands the executors their focus points.
 */
#include "battle/stage/camerawork/BattleCameraWorkManager.h"

#include "battle/rules/BattleModel.h"
#include "battle/stage/camerawork/BattleCameraWorkCallbacks.h"
#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/flow/BattleUIScene.h"
#include "battle/stage/ui/BattleUICommon.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Drawable.h"

namespace Sorvanta {
namespace {

using CameraWork::CameraWorkActionType;

constexpr float fadeSpeed = 1;
constexpr float fadeSpeedWhenSkipped = 2;

bool IsPlayerActing(const CameraWorkObject& cameraWorkObject)
{
    return cameraWorkObject.actorFocusSide == CameraWork::CameraTargetSide::Player;
}

/// The slots of the receivers on that side.
std::vector<int> ReceiverSlots(const CameraWorkOptionInfo& optionInfo, bool isPlayer)
{
    std::vector<int> slots;
    // A receiver with several records gives its slot several times; the list is not made unique.
    for (const BattleReceiverEffectData& record : optionInfo.ReceiverInfosForEffect()) {
        if (record.isPlayer == isPlayer)
            slots.push_back(record.index);
    }
    return slots;
}

/// One event when the screen is covered.
Stream<> FadeOut(float speed)
{
    // Fade(true) covers the screen and Fade(false) uncovers it. The callback becomes an event, so
    // the coroutine can wait for the cover.
    return FromCallback(
        [speed](Action covered) { BattleUIScene::Instance()->CommonGroup().Fade(true, speed, covered); });
}

/// Stands in for a missing camera work, so that the step's numbers are still seen.
Asset<CameraWorkObject> PopUpsOnly()
{
    constexpr float secondsToRead = 1;
    // The run lasts 1 s, and the caller's completion waits for it as with a real work.
    return std::make_shared<CameraWorkObject>(
        CameraWorkObject{.cameraWorkLength = secondsToRead,
                         .cameraWorkList = {{.actionType = CameraWorkActionType::DamageUI},
                                            {.actionType = CameraWorkActionType::BuffDebuffUI}}});
}

} // namespace

void BattleCameraWorkManager::Describe(Fields<BattleCameraWorkManager>& fields)
{
    fields.Require("mainCamera", &BattleCameraWorkManager::mainCamera);
    fields.Require("cameraWorkExecutor", &BattleCameraWorkManager::cameraWorkExecutor);
    fields.Require("simpleCameraWorkExecutor", &BattleCameraWorkManager::simpleCameraWorkExecutor);
}

void BattleCameraWorkManager::Initialize()
{
    // Read before a cut scene narrows the mask. Read during one, it would hold the cut-scene layer
    // alone, and leaving would restore that.
    cameraOrgCullingMask = mainCamera->cullingMask;
    const auto& focusTrObjectGroup = CameraFocusTrManager::Instance()->FocusTrObjectGroup();
    CameraWork::CameraWorkCallback callback = MakeBattleCameraWorkCallback();
    // Bound here and not with the other callbacks, because showing the panel needs this object's
    // isResultShown.
    callback.showBattleResult = Bound(&BattleCameraWorkManager::ShowBattleResult);
    cameraWorkExecutor->Initialize(focusTrObjectGroup, std::move(callback));
    simpleCameraWorkExecutor->Initialize(focusTrObjectGroup);
}

void BattleCameraWorkManager::StartCameraWork(Asset<CameraWorkObject> cameraWorkObject, CameraWorkOptionInfo optionInfo,
                                              Completed onCompleted)
{
    // Both executors place the rig's markers, so a stock move left running would pull them away
    // from the camera work.
    simpleCameraWorkExecutor->Cancel();
    // PlayCameraWork dereferences the work without a test, so a null one has to be replaced here.
    PlayCameraWork(cameraWorkObject ? std::move(cameraWorkObject) : PopUpsOnly(), std::move(optionInfo),
                   std::move(onCompleted));
}

void BattleCameraWorkManager::StartSimpleCameraWork(SimpleCameraWorkType type, int focusIndex, Action onCompleted)
{
    simpleCameraWorkExecutor->Execute(type, focusIndex, std::move(onCompleted));
}

void BattleCameraWorkManager::ShowBattleResult()
{
    // Tested and set in one step, since the panel can be asked for by a direct call and through
    // the camera work callback. Nothing in this class sets the flag back.
    if (std::exchange(isResultShown, true))
        return;
    BattleUICommon& commonGroup = BattleUIScene::Instance()->CommonGroup();
    // Any outcome other than Win opens the lose panel.
    if (BattleModel::Instance().Outcome() == BattleOutcome::Win)
        commonGroup.ShowResultWinUiAsDisposable({});
    else
        commonGroup.ShowResultLoseUiAsObservable({});
}

// The parameters are taken by value so that they live in the coroutine's frame; references to a
// caller's objects could dangle after the first wait.
Task BattleCameraWorkManager::PlayCameraWork(Asset<CameraWorkObject> cameraWorkObject, CameraWorkOptionInfo optionInfo,
                                             Completed onCompleted)
{
    const Ref<BattleUIScene> ui = BattleUIScene::Instance();
    if (cameraWorkObject->isAnotherSpace) {
        // The set-up waits for full cover, so the change of layers, sky and UI is not seen.
        co_await FadeOut(fadeSpeed);
        EnterCutScene(*cameraWorkObject, optionInfo);
        // Not awaited: the work starts while the screen is still clearing.
        ui->CommonGroup().Fade(false, fadeSpeed, {});
    }

    ui->SetSkipButtonActive(cameraWorkObject->isAbleToSkip);
    // Turns the executor's completion into a stream with one event that can be awaited. The
    // captures by reference hold because the work and its options lie in this coroutine's frame.
    const Stream<bool> run([&](Observer<bool> out) {
        cameraWorkExecutor->Execute(cameraWorkObject, optionInfo, [out](bool isSkipped) { out.Next(isSkipped); });
    });
    // A stream that ends without an event counts as not skipped.
    const bool isSkipped = (co_await run).value_or(false);
    // Hidden before the closing fade, when the run is over and there is nothing left to skip.
    ui->SetSkipButtonActive(false);

    if (cameraWorkObject->isAnotherSpace) {
        const float speed = isSkipped ? fadeSpeedWhenSkipped : fadeSpeed;
        co_await FadeOut(speed);
        // Done under cover, like the entry, and before the uncovering fade starts.
        LeaveCutScene();
        ui->CommonGroup().Fade(false, speed, {});
    }
    // Reported last, once the battle's picture is restored, though the uncovering fade may still
    // be running.
    Call(onCompleted, isSkipped);
}

void BattleCameraWorkManager::EnterCutScene(const CameraWorkObject& cameraWorkObject,
                                            const CameraWorkOptionInfo& optionInfo)
{
    SetCameraAsCutScene(true);
    SetLayerAsCutScene(cameraWorkObject, optionInfo);
    SetUiAsCutScene(cameraWorkObject, optionInfo);
    EnvironmentManager::Instance()->SwitchToCutSceneSkybox(cameraWorkObject.anotherSpaceSkybox);
}

void BattleCameraWorkManager::LeaveCutScene()
{
    SetCameraAsCutScene(false);
    RestoreCutSceneLayers();
    EnvironmentManager::Instance()->RestoreFromCutSceneSkybox();
    RestoreUiFromCutScene();
    // In another space the executor's Finish keeps its objects and camera values, so that the last
    // picture stays until the screen is covered. They are given up here.
    cameraWorkExecutor->Release();
}

void BattleCameraWorkManager::SetCameraAsCutScene(bool isCutScene)
{
    // In a cut scene the mask admits one layer, so this camera draws just what SetLayerAsCutScene
    // moves there and what was on that layer before.
    mainCamera->cullingMask = isCutScene ? LayerMask(Layer::CutScene) : cameraOrgCullingMask;
}

void BattleCameraWorkManager::SetLayerAsCutScene(const CameraWorkObject& cameraWorkObject,
                                                 const CameraWorkOptionInfo& optionInfo)
{
    layerChangedObjectDict.clear();
    const auto bringIn = [this](bool isPlayer, int slot) {
        const auto point = CameraFocusTrManager::Instance()->FocusTrObjectGroup().GetTr(isPlayer, true, slot);
        // Objects without a Drawable keep their layer, as they have nothing to draw.
        for (const Drawable* renderer : point ? point->GetComponentsInChildren<Drawable>() : std::vector<Drawable*>()) {
            // An object already on the cut-scene layer is passed over. If a slot came twice, a
            // second entry would save CutScene as the old layer, and the restore, which runs in
            // list order, would end on that.
            if (GameObject& object = renderer->Object(); object.layer != Layer::CutScene)
                layerChangedObjectDict.emplace_back(object, std::exchange(object.layer, Layer::CutScene));
        }
    };
    const bool isPlayer = IsPlayerActing(cameraWorkObject);
    bringIn(isPlayer, optionInfo.actorFocusIndex);
    // With a player acting from slot 1 on enemies 0 and 2, three points are brought in. Receivers
    // on the actor's own side are not added here.
    for (const int slot : ReceiverSlots(optionInfo, !isPlayer))
        bringIn(!isPlayer, slot);
}

void BattleCameraWorkManager::RestoreCutSceneLayers()
{
    // The list is emptied as the loop takes it, so a second call restores nothing. An object that
    // is gone by then gives an empty reference and is skipped.
    for (const auto& [object, layer] : std::exchange(layerChangedObjectDict, {})) {
        if (object)
            object->layer = layer;
    }
}

void BattleCameraWorkManager::SetUiAsCutScene(const CameraWorkObject& cameraWorkObject,
                                              const CameraWorkOptionInfo& optionInfo)
{
    // Enemy statuses alone are concerned: those of the enemy receivers when a player acts,
    // otherwise that of the acting slot.
    BattleUIScene::Instance()->EnemyGroup().HideEnemyStatusesTemporarily(
        IsPlayerActing(cameraWorkObject) ? ReceiverSlots(optionInfo, false) : std::vector{optionInfo.actorFocusIndex});
}

void BattleCameraWorkManager::RestoreUiFromCutScene()
{
    BattleUIScene::Instance()->EnemyGroup().ShowAllEnemyStatusesTemporarilyHidden();
}

} // namespace Sorvanta
