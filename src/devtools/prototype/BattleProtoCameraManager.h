#pragma once

#include "core/base/SingletonComponent.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"

namespace BattleProto {

using namespace CommonLibrary;

/// The two cameras of a sample scene.
class SampleCameras : public Component {
public:
    static void Describe(Fields<SampleCameras>& fields)
    {
        fields.Require("mainCamera", &SampleCameras::mainCamera);
        fields.Add("uiCamera", &SampleCameras::uiCamera);
    }

    Ref<Camera> MainCamera() const { return mainCamera; }
    /// Empty unless the scene draws something of its own over the canvases.
    Ref<Camera> UiCamera() const { return uiCamera; }

private:
    Ref<Camera> mainCamera;
    Ref<Camera> uiCamera;
};

class BattleProtoCameraManager : public SingletonComponent<BattleProtoCameraManager, SampleCameras> {};

} // namespace BattleProto
