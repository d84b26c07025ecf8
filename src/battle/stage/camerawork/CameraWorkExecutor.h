#pragma once

#include "battle/stage/camerawork/CameraRigDriver.h"
#include "battle/stage/camerawork/CameraWorkObject.h"
#include "battle/stage/camerawork/CameraWorkOptionInfo.h"

namespace Platform {
class Camera;
}

namespace Sorvanta {
class Chara3DModelControllerBase;
class CharaControllerBase;
} // namespace Sorvanta

namespace CameraWork {

/// Plays one camera work at a time on the scene's rig. It reaches the game only through its callbacks.
class CameraWorkExecutor : public CameraRigDriver {
public:
    using Completed = std::function<void(bool isSkipped)>;

    static void Describe(Fields<CameraWorkExecutor>& fields);

    void Initialize(const CameraFocusTrObjectGroup& group, CameraWorkCallback callback);
    /// Starts a run, which reports once. An earlier run is cut off and reports nothing more.
    void Execute(Asset<CameraWorkObject> cameraWork, CameraWorkOptionInfo optionInfo, Completed onCompleted);
    /// Shows the pop-ups that are still due, ends the run, and reports it as skipped after `delay` seconds.
    void FinishImmediately(float delay);
    /// Resets the rig and removes what the run made. The owner calls it after a run in another space.
    void Release();

    bool IsPosInFrontOfFocusTr(Vector3 position) const;

private:
    using Views = std::vector<Ref<Sorvanta::CharaControllerBase>>;
    using Models = std::vector<Ref<Sorvanta::Chara3DModelControllerBase>>;

    void OnCreate() override;

    // The course of a run.
    void ResolveFocus();
    void Schedule(const CameraWork& action);
    void Finish();
    void ClearAllDisposable();
    void InitializeObjects();
    void InitializeValue();
    void PlayCameraWork(const CameraWork& action);
    /// Calls `apply` with the action's eased progress in each frame, and last with exactly 1.
    void Tween(const CameraWork& action, DisposableSet& set, std::function<void(float)> apply);

    // The camera.
    void MoveCamera(const CameraWork& action);
    Vector3 GetWorldCameraFromPos(const CameraWork& action) const;
    /// Places the marker that a move of that type drives.
    void ApplyCameraPos(CameraWorkActionType actionType, Vector3 position);
    std::function<Vector3(float)> Orbit(Vector3 from, Vector3 to, bool isClockwise) const;
    void RotateCameraZ(const CameraWork& action);
    void ShakeCamera(const CameraWork& action);
    void ChangeCameraFov(const CameraWork& action);
    void SetCameraPosAndAim(const CameraWork& action);
    void SwitchFocusToReceiver(const CameraWork& action) { SwitchFocus(receiverTr, action); }
    void SwitchFocusToActor(const CameraWork& action) { SwitchFocus(actorTr, action); }
    void SwitchFocus(const Ref<GameObject>& point, const CameraWork& action);
    void ChangeTimeScale(const CameraWork& action);
    void ChangeCameraFilterColor(const CameraWork& action);
    void SetFilterColor(Color color);
    void ApplyFinalFilterColor();

    // The characters, the UI and the objects.
    Views GetActionSideCharaControllers(const CameraWork& action) const;
    Models GetActionSideChara3DModelControllers(const CameraWork& action) const;
    bool IsSparedTheHit(const Sorvanta::CharaControllerBase& view) const;
    void PlayAnimation(const CameraWork& action);
    void ChangeAnimationSpeed(const CameraWork& action);
    void ShowUI(const CameraWork& action);
    void PlayVoice(const CameraWork& action);
    void PlaySound(const CameraWork& action);
    void SetCharaTransparent(const CameraWork& action);
    /// Faces follow the motions by themselves, so this action does nothing.
    void ChangeCharaFace(const CameraWork& /*action*/) {}
    void InstantiateObject(const CameraWork& action);
    Asset<Template> EffectTemplate(const CameraWork& action, Sorvanta::BattleParticleSourceType kind) const;
    void PlaceEffect(const Asset<Template>& effect, const Ref<GameObject>& point, const CameraWork& action);
    void CreateAnimationObject(const CameraWork& action);
    void SetAnimationCameraPosAndAim(const CameraWork& action);
    void SwitchAnimationCamera(const CameraWork& action);
    void InstantiateOnAnimation(const CameraWork& action);
    void WhenAnimationObjectExists(Action then);

    Ref<GameObject> cameraFilterTr;
    /// The filter object's own copy, whose "_Color" tints the picture.
    std::shared_ptr<Material> cameraFilterMaterial;
    Ref<Camera> mainCamera;
    CameraWorkCallback cameraWorkCallback;

    Asset<CameraWorkObject> cameraWorkObject;
    CameraWorkOptionInfo cameraWorkOptionInfo;
    Completed onRunCompleted;
    /// A run in another space lingers behind the closing fade after it has finished.
    bool isFinished = true;
    Ref<GameObject> actorTr;
    Ref<GameObject> receiverTr;
    Ref<GameObject> playerSideCameraBase;
    Ref<GameObject> animationObjectTr;
    Ref<GameObject> animationCameraPosTr;
    Ref<GameObject> animationCameraAimTr;
    std::vector<Ref<GameObject>> generatedObjectTrList;
    /// The actions that a skip must still play.
    std::vector<const CameraWork*> doImmediateCameraWorkListWhenSkipped;
    DisposableSet mainDisposable;
    DisposableSet cameraMoveDisposable;
    DisposableSet cameraAimDisposable;
    DisposableSet filterDisposable;
    Subscription skipReport;
};

} // namespace CameraWork
