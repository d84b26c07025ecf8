/*
 * Turns offsets given relative to a focus object into world positions, and builds the blend that
 * rolls the camera.
 */
#include "battle/stage/camerawork/CameraRigDriver.h"

#include "platform/data/Fields.h"

namespace CameraWork {

bool IsZeroOffset(Vector3 offset)
{
    constexpr float leastSquaredLength = 1e-10f;
    // Squared lengths are compared: 1e-10 stands for a length of 0.00001, so rounding noise still
    // counts as zero.
    return glm::dot(offset, offset) < leastSquaredLength;
}

void CameraRigDriver::Describe(Fields<CameraRigDriver>& fields)
{
    fields.Require("cameraPosTr", &CameraRigDriver::cameraPosTr);
    fields.Require("cameraAimTr", &CameraRigDriver::cameraAimTr);
    fields.Require("cameraTr", &CameraRigDriver::cameraTr);
}

Vector3 CameraRigDriver::GetWorldPosByFocusTr(Vector3 offset) const
{
    // Without a focus the offset itself serves as the world position.
    return focusTr ? focusTr->Position() + LookRotation(focusTr->Forward()) * offset : offset;
}

Vector3 CameraRigDriver::StartOfMove(const GameObject& marker, Vector3 offset) const
{
    return IsZeroOffset(offset) ? marker.Position() : GetWorldPosByFocusTr(offset);
}

std::function<void(float)> CameraRigDriver::RollTo(float degrees) const
{
    const Quaternion to = FromEuler({0, 0, degrees});
    // Just the z angle is kept, so the blend sets any x or y turn to 0. From 350 to 10 degrees it
    // covers 20 degrees, not 340.
    Quaternion from = FromEuler({0, 0, cameraTr->LocalEulerAngles().z});
    // The short way round; it also keeps the blend from passing through zero.
    if (glm::dot(from, to) < 0)
        from = -from;
    return
        [camera = cameraTr, from, to](float t) { camera->SetLocalRotation(glm::normalize(from * (1 - t) + to * t)); };
}

} // namespace CameraWork
