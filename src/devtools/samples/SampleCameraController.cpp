/*
 * Steers a camera rig through two markers, one for where it should be and one for what it looks
 * at. The camera status decides who places them: Update in normal mode, MoveCameraWhenFocusMode
 * around a character in a focus mode. LateUpdate then brings the rig to the markers, after Update
 * has had its turn.
 */
#include "devtools/samples/SampleCameraController.h"

#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"

#include <cmath>

namespace Sample {
namespace {

// An x of 0.5 turns the camera by 10 degrees.
constexpr float degreesPerTurnUnit = 20;

} // namespace

void SampleCameraController::Describe(Fields<SampleCameraController>& fields)
{
    fields.Require("mainCamera", &SampleCameraController::mainCamera);
    fields.Require("cameraPositionTr", &SampleCameraController::cameraPositionTr);
    fields.Require("cameraAimTr", &SampleCameraController::cameraAimTr);
    fields.Require("player1Tr", &SampleCameraController::player1Tr);
    fields.Require("player2Tr", &SampleCameraController::player2Tr);
    fields.Require("player3Tr", &SampleCameraController::player3Tr);
    fields.Require("enemyTr", &SampleCameraController::enemyTr);
    fields.Add("focusModeAimHeight", &SampleCameraController::focusModeAimHeight);
    fields.Add("focusModeCameraRadius", &SampleCameraController::focusModeCameraRadius);
    fields.Add("focusModeCameraHeightMin", &SampleCameraController::focusModeCameraHeightMin);
    fields.Add("focusModeCameraHeightMax", &SampleCameraController::focusModeCameraHeightMax);
    fields.Add("focusModeZoomMin", &SampleCameraController::focusModeZoomMin);
    fields.Add("focusModeZoomMax", &SampleCameraController::focusModeZoomMax);
    fields.Add("focusModeLerpRate", &SampleCameraController::focusModeLerpRate);
}

void SampleCameraController::Start()
{
    // Read before any cut scene, since SetCutSceneCamera goes back to this mask.
    cameraOrgCullingMask = mainCamera->cullingMask;
    defaultCameraPos = cameraPositionTr->Position();
    defaultCameraAim = cameraAimTr->Position();
    MemorizeCameraPosAndAim();
    Watch([this] { return cameraStatus; }, [](CameraStatus status) { Log::Info("●CameraStatu : {}", NameOf(status)); });
}

void SampleCameraController::Update()
{
    // Normal mode pins the markers to their starting pose every frame, so moving them in that mode
    // does not last.
    if (IsCameraNormalMode())
        PlaceMarkers(defaultCameraPos, defaultCameraAim);
}

void SampleCameraController::LateUpdate()
{
    GameObject& rig = Object();
    const Vector3 goal = cameraPositionTr->Position();
    // When easing, the rig covers a fixed share of the remaining way each frame: at a rate of 0.1
    // and 10 units away, it moves 1 and then 0.9. The rate is per frame, so a higher frame rate
    // arrives sooner. Otherwise the rig jumps to the goal.
    rig.SetPosition(IsCameraFocusMode() || isCameraWorkSeamless ? Lerp(rig.Position(), goal, focusModeLerpRate) : goal);
    rig.LookAt(cameraAimTr->Position());
    // Keeps the x and y angles and sets z to zero, which takes out any local roll: (10, 30, 5)
    // becomes (10, 30, 0).
    if (!IsCameraFocusMode())
        rig.SetLocalEulerAngles({Vector2(rig.LocalEulerAngles()), 0});
}

void SampleCameraController::MoveCameraWhenFocusMode(float x, float y, float z)
{
    const Ref<GameObject> point = FocusedPoint();
    if (!point)
        return;
    currentAngle += degreesPerTurnUnit * x;
    // A positive z moves closer: a radius of 5 and a z of 1 give 4, if the limits allow it. The
    // minimum must not exceed the maximum, or std::clamp is undefined.
    focusModeCameraRadius = std::clamp(focusModeCameraRadius - z, focusModeZoomMin, focusModeZoomMax);
    currentHeightRate = Clamp01(currentHeightRate + y);

    const float angle = glm::radians(currentAngle);
    // The radius is measured on the ground plane, with 0 degrees along x and 90 along z. Height is
    // added separately, so raising the camera also takes it further from the point.
    const Vector3 around = focusModeCameraRadius * Vector3(std::cos(angle), 0, std::sin(angle));
    const float height = Lerp(focusModeCameraHeightMin, focusModeCameraHeightMax, currentHeightRate);
    PlaceMarkers(point->Position() + around + worldUp * height, point->Position() + worldUp * focusModeAimHeight);
}

void SampleCameraController::SwitchFocusChara(CameraStatus status)
{
    cameraStatus = status;
    // A zero move keeps the angle and height rate and places the markers around the new character.
    // For a status without a focus point, only the status changes.
    MoveCameraWhenFocusMode(0, 0, 0);
}

void SampleCameraController::SetCameraAsCameraWork(bool isSeamless)
{
    isCameraWorkSeamless = isSeamless;
    cameraStatus = CameraStatus::CameraWork;
}

void SampleCameraController::MemorizeCameraPosAndAim()
{
    memorizedCameraPos = cameraPositionTr->Position();
    memorizedCameraAim = cameraAimTr->Position();
}

void SampleCameraController::SetCutSceneCamera(bool isActive)
{
    // A cut scene renders its own layer alone. Switching back needs the mask saved in Start, so
    // that must have run.
    mainCamera->cullingMask = isActive ? LayerMask(Layer::CutScene) : cameraOrgCullingMask;
}

void SampleCameraController::PlaceMarkers(Vector3 position, Vector3 aim)
{
    cameraPositionTr->SetPosition(position);
    cameraAimTr->SetPosition(aim);
}

Ref<GameObject> SampleCameraController::FocusedPoint() const
{
    switch (cameraStatus) {
    case CameraStatus::Player1Focus: return player1Tr;
    case CameraStatus::Player2Focus: return player2Tr;
    case CameraStatus::Player3Focus: return player3Tr;
    case CameraStatus::EnemyFocus: return enemyTr;
    // An empty result tells MoveCameraWhenFocusMode that there is nothing to circle. A new focus
    // status needs its own case above.
    default: return nullptr;
    }
}

} // namespace Sample
