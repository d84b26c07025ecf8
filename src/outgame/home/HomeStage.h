#pragma once

#include "battle/stage/characters/CharaControllerBase.h"

namespace Sorvanta {

/// One character's place on the home field.
class HomePlayerCharaController : public CharaControllerBase {
public:
    /// Stands the character's model there; it must have been loaded.
    void Init(int charaId);
};

/// Keeps its object on the home field's camera anchors.
class HomeCameraController : public Component {
public:
    void Initialize(Ref<GameObject> posTr, Ref<GameObject> aimTr);

private:
    void LateUpdate() override;

    Ref<GameObject> cameraPosTr;
    Ref<GameObject> cameraAimTr;
};

} // namespace Sorvanta
