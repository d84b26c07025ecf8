#pragma once

#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "platform/graphics/Camera.h"

namespace Sorvanta {

/// The base of the four groups of the battle UI.
class BattleUISubBase : public Component {
public:
    void Initialize(Ref<Camera> newMainCamera, Ref<Camera> newUiCamera)
    {
        mainCamera = std::move(newMainCamera);
        uiCamera = std::move(newUiCamera);
    }

protected:
    static const CameraWork::CameraFocusTrObjectGroup& FocusTrObjectGroup()
    {
        return CameraFocusTrManager::Instance()->FocusTrObjectGroup();
    }
    static std::span<const Ref<GameObject>> CharaTrs() { return FocusTrObjectGroup().PlayerTrs(); }
    static std::span<const Ref<GameObject>> EnemyTrs() { return FocusTrObjectGroup().EnemyTrs(); }

    Ref<Camera> mainCamera;
    /// Empty unless the layout draws something of its own over the canvases.
    Ref<Camera> uiCamera;
};

} // namespace Sorvanta
