#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Platform {
class MeshRenderer;
}

namespace Sorvanta {

/// Snow that follows the main camera, as one mesh on its object's renderer. The shader moves and wraps the flakes.
class Snow : public Component {
public:
    static void Describe(Fields<Snow>& fields);

private:
    void Start() override;
    void LateUpdate() override;
    void BuildMesh();
    void Drift();

    int snowNum = 8000;
    /// Half the edge of the cube that the flakes fill, and 1 over that.
    float range = 16;
    float rangeR = 0;
    /// How far the snow has drifted, wrapped into the cube.
    Vector3 move{0};
    Ref<GameObject> cameraTr;
    Ref<MeshRenderer> renderer;
};

} // namespace Sorvanta
