#pragma once

#include "core/base/SingletonComponent.h"

namespace Platform {
class Camera;
}

namespace Sorvanta {

/// Offers the camera that the canvases of all started scenes share, for as long as its own scene is loaded.
class MainCameraManager : public SingletonComponent<MainCameraManager> {
public:
    static void Describe(Fields<MainCameraManager>& fields);

    const Ref<Camera>& UiCamera() const { return uiCamera; }

private:
    Ref<Camera> uiCamera;
};

} // namespace Sorvanta
