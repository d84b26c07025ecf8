#pragma once

#include "core/ui/View.h"

namespace Sample {

using namespace Sorvanta;

/// The root of a scene whose three buttons move the camera between three named poses.
class CameraTestManager : public Sorvanta::View {
public:
    static void Describe(Fields<CameraTestManager>& fields);

    /// Follows the markers of those names. While either is missing, the camera stays where it is.
    void SetCameraPosAndAim(std::string_view cameraPosName, std::string_view cameraAimName);

private:
    void Start() override;
    void LateUpdate() override;
    void SelectPose(int number);

    /// Holds the markers "CameraPos1" and "CameraAim1" to "CameraPos3" and "CameraAim3".
    Ref<GameObject> cameraWorkObjectTr;
    Ref<GameObject> cameraTr;
    Ref<Button> cameraChangeButton1;
    Ref<Button> cameraChangeButton2;
    Ref<Button> cameraChangeButton3;
    Ref<GameObject> cameraPosTr;
    Ref<GameObject> cameraAimTr;
};

} // namespace Sample
