#pragma once

#include "battle/stage/camerawork/CameraFocusTrObjectGroup.h"
#include "platform/scene/Component.h"

namespace CameraWork {

/// The base of the two executors, which place the markers that the camera rig follows.
class CameraRigDriver : public Component {
public:
    static void Describe(Fields<CameraRigDriver>& fields);

    /// The world position of an offset from the focus: x to its right, y up and z the way that it faces.
    Vector3 GetWorldPosByFocusTr(Vector3 offset) const;

protected:
    /// Where a move starts: at the offset, or where the marker is when the offset is zero.
    Vector3 StartOfMove(const GameObject& marker, Vector3 offset) const;
    /// A function that turns the camera from its present roll to that many degrees as its argument runs from 0 to 1.
    std::function<void(float)> RollTo(float degrees) const;

    Ref<GameObject> cameraPosTr;
    Ref<GameObject> cameraAimTr;
    /// The camera itself, below the rig. Its own placement carries the roll and the shake.
    Ref<GameObject> cameraTr;
    CameraFocusTrObjectGroup focusTrObjectGroup;
    Ref<GameObject> focusTr;
};

bool IsZeroOffset(Vector3 offset);

} // namespace CameraWork
