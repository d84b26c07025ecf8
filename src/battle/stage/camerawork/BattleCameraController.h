#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Sorvanta {

/// The camera rig: late in each frame it moves to the position marker and looks at the aim marker.
class BattleCameraController : public Component {
public:
    static void Describe(Fields<BattleCameraController>& fields);

    /// Starts following. The rig and the markers must lie under parents at the world's origin.
    void Initialize();

private:
    void Follow();

    Ref<GameObject> cameraPos;
    Ref<GameObject> cameraAim;
};

} // namespace Sorvanta
