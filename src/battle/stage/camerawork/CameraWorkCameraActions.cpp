// The actions of CameraWorkExecutor that change the camera and the picture.

#include "battle/stage/camerawork/CameraWorkExecutor.h"

#include "core/define/TransformUtilsEx.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace CameraWork {
namespace {

constexpr ShaderName tintProperty = "_Color";

Vector3 RandomOffset(float strength)
{
    // The axes are drawn separately, so the offset lies in a cube, and its length can reach about
    // 1.73 times the strength.
    Vector3 offset;
    for (int axis = 0; axis < Vector3::length(); ++axis)
        offset[axis] = Random::Global().Range(-strength, strength);
    return offset;
}

} // namespace

bool CameraWorkExecutor::IsPosInFrontOfFocusTr(Vector3 position) const
{
    return focusTr && TransformUtilsEx::IsPosInFrontOfFocusTr(*focusTr, position);
}

void CameraWorkExecutor::MoveCamera(const CameraWork& action)
{
    const bool isAim = action.actionType == CameraWorkActionType::CameraAimMove;
    // Position and aim have a set each: a new move replaces the running one of its own kind and
    // leaves the other going.
    DisposableSet& running = isAim ? cameraAimDisposable : cameraMoveDisposable;
    // Cleared before the focus test, so a move that cannot start still stops the one before it.
    running.Clear();
    if (!focusTr)
        return;

    // Both ends are fixed in world space here, so a focus that moves later does not shift a
    // straight path. A circle asks for the focus again at each step.
    const Vector3 from = GetWorldCameraFromPos(action);
    const Vector3 to = GetWorldPosByFocusTr(action.cameraToPos);
    const auto path = action.cameraMoveType == CameraMoveType::Circle ? Orbit(from, to, action.isClockwise)
                                                                      : [=](float t) { return Lerp(from, to, t); };
    // At t = 1 the exact end is used instead of the path's value, which for a circle has gone
    // through sine and cosine.
    Tween(action, running,
          [=, this, type = action.actionType](float t) { ApplyCameraPos(type, t < 1 ? path(t) : to); });
}

Vector3 CameraWorkExecutor::GetWorldCameraFromPos(const CameraWork& action) const
{
    const bool isAim = action.actionType == CameraWorkActionType::CameraAimMove;
    return StartOfMove(isAim ? *cameraAimTr : *cameraPosTr, action.cameraFromPos);
}

void CameraWorkExecutor::ApplyCameraPos(CameraWorkActionType actionType, Vector3 position)
{
    if (actionType == CameraWorkActionType::CameraMove)
        cameraPosTr->SetPosition(position);
    else if (actionType == CameraWorkActionType::CameraAimMove)
        cameraAimTr->SetPosition(position);
}

std::function<Vector3(float)> CameraWorkExecutor::Orbit(Vector3 from, Vector3 to, bool isClockwise) const
{
    // Radius, angle and height run separately, so the path may be a spiral: from radius 4 to 2 it
    // is at 3 half way. Angle 0 lies to the right of the focus, and a quarter turn lies ahead of
    // it.
    return [this, orbit = TransformUtilsEx::GetRotationValue(*focusTr, from, to, isClockwise)](float t) {
        const float radius = Lerp(orbit.fromR, orbit.toR, t);
        const float angle = Lerp(orbit.fromAngle, orbit.toAngle, t);
        return GetWorldPosByFocusTr(
            {radius * std::cos(angle), Lerp(orbit.fromY, orbit.toY, t), radius * std::sin(angle)});
    };
}

void CameraWorkExecutor::RotateCameraZ(const CameraWork& action)
{
    Tween(action, mainDisposable, RollTo(action.cameraZAngle));
}

void CameraWorkExecutor::ShakeCamera(const CameraWork& action)
{
    // Each offset is added to this starting place, not to the last shaken one, so the camera does
    // not drift. The completion handler puts it back.
    const Vector3 origin = cameraTr->LocalPosition();
    const int interval = action.cameraShakeCountInterval;
    const auto shake = [=, this, strength = action.cameraShakeStrength, frame = 0]() mutable {
        // An interval of 3 moves the camera in steps 0, 3 and 6. An interval of 0 moves it in step
        // 0 alone, and has its own branch because the remainder by zero is undefined.
        if (interval == 0 ? frame == 0 : frame % interval == 0)
            cameraTr->SetLocalPosition(origin + RandomOffset(strength));
        ++frame;
    };
    Listen(TimedStreamExtensions::TimerAsObservable(*this, action.duration, action.isRealTime), shake, [=, this] {
        cameraTr->SetLocalPosition(origin);
    }).AddTo(mainDisposable);
}

void CameraWorkExecutor::ChangeCameraFov(const CameraWork& action)
{
    if (!mainCamera)
        return;
    Tween(action, mainDisposable, [this, from = mainCamera->fieldOfView, to = action.fieldOfView](float t) {
        mainCamera->fieldOfView = glm::mix(from, to, t);
    });
}

void CameraWorkExecutor::SetCameraPosAndAim(const CameraWork& action)
{
    // Both moves are stopped first, or their next step would overwrite the markers set below.
    cameraMoveDisposable.Clear();
    cameraAimDisposable.Clear();
    if (!focusTr)
        return;
    cameraPosTr->SetPosition(GetWorldPosByFocusTr(action.cameraPos));
    cameraAimTr->SetPosition(GetWorldPosByFocusTr(action.cameraAimPos));
}

void CameraWorkExecutor::SwitchFocus(const Ref<GameObject>& point, const CameraWork& action)
{
    if (!point)
        return;
    // Set before the camera is placed, since the offsets in the action are measured from the new
    // focus.
    focusTr = point;
    if (!animationObjectTr)
        return SetCameraPosAndAim(action);
    animationObjectTr->SetParent(focusTr);
    // Drops the placement kept from the old parent, so that the object sits exactly on the new
    // focus.
    animationObjectTr->SetLocalPosition(Vector3(0));
    animationObjectTr->SetLocalRotation(noRotation);
    SetAnimationCameraPosAndAim(action);
}

void CameraWorkExecutor::ChangeTimeScale(const CameraWork& action)
{
    // In another space the action timers can outlive Finish until Release. A late one must not
    // change the scale that Finish has put back to 1.
    if (!isFinished)
        Time::SetScale(action.timeScale);
}

void CameraWorkExecutor::ChangeCameraFilterColor(const CameraWork& action)
{
    if (isFinished || !cameraFilterMaterial)
        return;
    // The filter must be active before a tween towards a visible colour, or the blend would not be
    // seen. For a tween to alpha 0 it is switched off at the end, by SetFilterColor.
    if (action.filterToColor.a > 0)
        cameraFilterTr->SetActive(true);
    const Color from = cameraFilterMaterial->GetColor(tintProperty);
    Tween(action, filterDisposable, [this, from, to = action.filterToColor](float t) {
        if (t < 1)
            cameraFilterMaterial->SetColor(tintProperty, Lerp(from, to, t));
        else
            SetFilterColor(to);
    });
}

void CameraWorkExecutor::SetFilterColor(Color color)
{
    if (!cameraFilterMaterial)
        return;
    cameraFilterMaterial->SetColor(tintProperty, color);
    cameraFilterTr->SetActive(color.a > 0);
}

// Gives the filter the colour that the run would have ended with had it not been skipped.
void CameraWorkExecutor::ApplyFinalFilterColor()
{
    const auto endOf = [](const CameraWork& action) {
        // Delay 1 with duration 2 ends at 3, while an immediate action with delay 2.5 ends at 2.5,
        // so the first one decides the colour although it starts earlier.
        return action.delayBeforeStart + (action.isImmediate ? 0 : action.duration);
    };
    const CameraWork* last = nullptr;
    for (const CameraWork& action : cameraWorkObject->cameraWorkList) {
        // An action due at or after the end of the work would not have played, so it has no say.
        const bool plays = action.isActive && action.delayBeforeStart < cameraWorkObject->cameraWorkLength;
        // On equal ends the later entry in the list wins.
        if (plays && action.actionType == CameraWorkActionType::CameraFilterColor &&
            (!last || endOf(action) >= endOf(*last)))
            last = &action;
    }
    // A tween still running would write its own colours over the final one.
    filterDisposable.Clear();
    if (last)
        SetFilterColor(last->filterToColor);
}

} // namespace CameraWork
