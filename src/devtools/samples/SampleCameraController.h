#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Sample {

using namespace Sorvanta;

/// The camera rig of the development scenes. It holds its start pose, orbits a character, or follows a camera work.
class SampleCameraController : public Component {
public:
    NESTED_NAMED_ENUM(CameraStatus, AutoMoving = 1, Player1Focus = 2, Player2Focus = 3, Player3Focus = 4,
                      EnemyFocus = 5, CameraWork = 6);

    static void Describe(Fields<SampleCameraController>& fields);

    bool IsCameraFocusMode() const { return !IsCameraNormalMode() && cameraStatus != CameraStatus::CameraWork; }
    bool IsCameraNormalMode() const { return cameraStatus == CameraStatus::AutoMoving; }

    /// Steers the orbit: x turns, y raises and z zooms in. Outside a focus status it does nothing.
    void MoveCameraWhenFocusMode(float x, float y, float z);
    void SwitchFocusChara(CameraStatus status);
    /// A seamless rig eases towards its markers, and goes on doing so until a later call says otherwise.
    void SetCameraAsCameraWork(bool isSeamless);
    void SetCameraAsAutoMoving() { cameraStatus = CameraStatus::AutoMoving; }

    void MemorizeCameraPosAndAim();
    void BackToMemorizedPosAndAim() { PlaceMarkers(memorizedCameraPos, memorizedCameraAim); }

    /// Shows nothing but the cut-scene layer, or everything again.
    void SetCutSceneCamera(bool isActive);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void PlaceMarkers(Vector3 position, Vector3 aim);
    Ref<GameObject> FocusedPoint() const;

    Ref<Camera> mainCamera;
    Ref<GameObject> cameraPositionTr;
    Ref<GameObject> cameraAimTr;
    Ref<GameObject> player1Tr;
    Ref<GameObject> player2Tr;
    Ref<GameObject> player3Tr;
    Ref<GameObject> enemyTr;

    // フォーカスモード時のパラメーター
    float focusModeAimHeight = 1.2f;
    float focusModeCameraRadius = 1.5f;
    float focusModeCameraHeightMin = 0.5f;
    float focusModeCameraHeightMax = 2;
    float focusModeZoomMin = 1;
    float focusModeZoomMax = 5;
    /// The share of the remaining way that the rig covers in a frame when it eases.
    float focusModeLerpRate = 0.2f;

    CameraStatus cameraStatus = CameraStatus::AutoMoving;
    float currentAngle = 0;
    float currentHeightRate = 1;
    Vector3 defaultCameraPos{0};
    Vector3 defaultCameraAim{0};
    Vector3 memorizedCameraPos{0};
    Vector3 memorizedCameraAim{0};
    bool isCameraWorkSeamless = false;
    int cameraOrgCullingMask = 0;
};

} // namespace Sample
