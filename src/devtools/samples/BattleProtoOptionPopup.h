#pragma once

#include "battle/stage/camerawork/CameraFocusTrObjectGroup.h"
#include "core/ui/popups/PopupBase.h"
#include "platform/ui/Toggle.h"

namespace Sample {

using namespace Sorvanta;

/// Switches parts of the picture off, to see what each adds. What it sets stays after it has closed.
class BattleProtoOptionPopup : public PopupBase {
public:
    static void Describe(Fields<BattleProtoOptionPopup>& fields);

    /// Applies every toggle as it stands, and from then on as it changes.
    void SetUp(const CameraWork::CameraFocusTrObjectGroup& focusTrObjectGroup);

private:
    void BindKeyword(Toggle& toggle, std::string keyword);

    Ref<Toggle> skyboxProceduralToggle;
    Ref<Toggle> postEffectToggle;
    Ref<Toggle> springBoneToggle;
    Ref<Toggle> shaderToggle1;
    Ref<Toggle> shaderToggle2;
    Ref<Toggle> shaderToggle3;
    /// These two have no effect.
    Ref<Toggle> groundMeshToggle;
    Ref<Toggle> shaderToggle4;
};

} // namespace Sample
