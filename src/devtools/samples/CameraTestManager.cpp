/*
 * Moves a camera by following a pair of markers. A button only changes which pair is followed, and
 * LateUpdate then copies the pair's place every frame, so markers that move carry the camera
 * along.
 */
#include "devtools/samples/CameraTestManager.h"

#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sample {

void CameraTestManager::Describe(Fields<CameraTestManager>& fields)
{
    fields.Require("cameraWorkObjectTr", &CameraTestManager::cameraWorkObjectTr);
    fields.Require("cameraTr", &CameraTestManager::cameraTr);
    fields.Require("cameraChangeButton1", &CameraTestManager::cameraChangeButton1);
    fields.Require("cameraChangeButton2", &CameraTestManager::cameraChangeButton2);
    fields.Require("cameraChangeButton3", &CameraTestManager::cameraChangeButton3);
}

void CameraTestManager::Start()
{
    SelectPose(1);
    // Each listener copies its number as it is made, so the buttons keep 1, 2 and 3 after the
    // loop's counter is gone.
    for (int number = 1; const Ref<Button>& button : {cameraChangeButton1, cameraChangeButton2, cameraChangeButton3})
        OnClick(button, [this, pose = number++] { SelectPose(pose); });
}

void CameraTestManager::LateUpdate()
{
    if (!cameraPosTr || !cameraAimTr)
        return;
    // The position comes first, because LookAt turns the camera from where it stands.
    cameraTr->SetPosition(cameraPosTr->Position());
    cameraTr->LookAt(cameraAimTr->Position());
}

void CameraTestManager::SetCameraPosAndAim(std::string_view cameraPosName, std::string_view cameraAimName)
{
    cameraPosTr = cameraWorkObjectTr->Find(cameraPosName);
    cameraAimTr = cameraWorkObjectTr->Find(cameraAimName);
}

void CameraTestManager::SelectPose(int number)
{
    // Number 2 selects "CameraPos2" and "CameraAim2".
    SetCameraPosAndAim(fmt::format("CameraPos{}", number), fmt::format("CameraAim{}", number));
}

} // namespace Sample
