/*
 * Plays stock camera moves, looked up by type and index, and reports the end of each through a
 * callback. Execute drops the earlier move, finds the data and the focus, and starts a tween whose
 * progress drives the function built by PoseAlong. The members move and onMoved hold the running
 * tween and the report still owed. Skip ends the tween and reports, while Cancel ends it silently.
 */
#include "battle/stage/camerawork/SimpleCameraWorkExecutor.h"

#include "core/base/TimedStreamExtensions.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"

namespace CameraWork {

using namespace CommonLibrary;
using Move = SimpleCameraWorkObjectPack::SimpleCameraWorkData;

void Move::Describe(Fields<Move>& fields)
{
    fields.Require("type", &Move::type);
    fields.Add("focusType", &Move::focusType);
    fields.Add("index", &Move::index);
    fields.Add("fromCameraPos", &Move::fromCameraPos);
    fields.Add("fromCameraAim", &Move::fromCameraAim);
    fields.Add("toCameraPos", &Move::toCameraPos);
    fields.Add("toCameraAim", &Move::toCameraAim);
    fields.Add("toCameraZ", &Move::toCameraZ);
    fields.Add("duration", &Move::duration);
}

void SimpleCameraWorkObjectPack::Describe(Fields<SimpleCameraWorkObjectPack>& fields)
{
    fields.Add("Move", &SimpleCameraWorkObjectPack::cameraWorkDataList);
}

// The first match wins if a type and index occur twice. The pointer leads into the pack's own
// list, so it must not outlive that list.
const Move* SimpleCameraWorkObjectPack::GetCameraWorkDataByType(SimpleCameraWorkType type, int index) const
{
    const auto found = std::ranges::find_if(cameraWorkDataList,
                                            [=](const Move& data) { return data.type == type && data.index == index; });
    return found == cameraWorkDataList.end() ? nullptr : &*found;
}

void SimpleCameraWorkExecutor::Describe(Fields<SimpleCameraWorkExecutor>& fields)
{
    fields.Inherit<CameraRigDriver>();
    fields.Require("cameraWorkObjectPack", &SimpleCameraWorkExecutor::cameraWorkObjectPack);
}

void SimpleCameraWorkExecutor::Execute(SimpleCameraWorkType cameraWorkType, int focusIndex, Action onCompleted)
{
    Cancel();
    onMoved = std::move(onCompleted);
    const Move* data = cameraWorkObjectPack->GetCameraWorkDataByType(cameraWorkType, focusIndex);
    // A focusType that is not a member of the enum leaves the focus of the previous move in use.
    if (data && IsMember(data->focusType))
        focusTr = focusTrObjectGroup.GetTr(true, data->focusType == CameraFocusType::Singular, focusIndex);
    if (!data || !focusTr) {
        Log::Error("The stock camera move {} {} cannot be played", NameOf(cameraWorkType), focusIndex);
        // A failed move still reports, one frame later, so a caller that waits for it goes on and
        // is not called back from within Execute.
        move = Listen(AfterFrames(1), [this] { CallOnce(onMoved); });
        return;
    }

    const auto pose = PoseAlong(*data);
    move = Listen(TimedStreamExtensions::TweenAsObservable(*this, 0, 1, data->duration, TweenEaseType::EaseOut), pose,
                  [this, pose] {
                      // Sets the exact end pose before the report, whatever progress the last step
                      // had.
                      pose(1);
                      CallOnce(onMoved);
                  });
}

// The end points are fixed here, so a focus that moves later does not bend the path. From x = 2 to
// x = 6, a progress of 0.25 gives 3.
std::function<void(float)> SimpleCameraWorkExecutor::PoseAlong(const Move& data) const
{
    const Vector3 fromPos = StartOfMove(*cameraPosTr, data.fromCameraPos);
    const Vector3 fromAim = StartOfMove(*cameraAimTr, data.fromCameraAim);
    const Vector3 toPos = GetWorldPosByFocusTr(data.toCameraPos);
    const Vector3 toAim = GetWorldPosByFocusTr(data.toCameraAim);
    return [=, this, roll = RollTo(data.toCameraZ)](float t) {
        cameraPosTr->SetPosition(glm::mix(fromPos, toPos, t));
        cameraAimTr->SetPosition(glm::mix(fromAim, toAim, t));
        roll(t);
    };
}

void SimpleCameraWorkExecutor::Skip()
{
    // Stopped first, so that the tween cannot report as well. The camera stays where it is and
    // does not jump to the end pose.
    move.Dispose();
    CallOnce(onMoved);
}

void SimpleCameraWorkExecutor::Cancel()
{
    move.Dispose();
    onMoved = nullptr;
}

} // namespace CameraWork
