/*
 * Connects a popup's toggles to rendering state that lives outside it: two managers, the spring
 * bones below the party, and global shader keywords. Describe ties the toggles to their serialized
 * names, and SetUp then attaches one listener to each toggle that does something.
 */
#include "devtools/samples/BattleProtoOptionPopup.h"

#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/environment/ImageEffectManager.h"
#include "platform/data/Fields.h"
#include "platform/graphics/ShaderProperties.h"
#include "platform/graphics/models/SpringBone.h"

namespace Sample {

void BattleProtoOptionPopup::Describe(Fields<BattleProtoOptionPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("skyboxProceduralToggle", &BattleProtoOptionPopup::skyboxProceduralToggle);
    fields.Require("postEffectToggle", &BattleProtoOptionPopup::postEffectToggle);
    fields.Require("springBoneToggle", &BattleProtoOptionPopup::springBoneToggle);
    fields.Require("shaderToggle1", &BattleProtoOptionPopup::shaderToggle1);
    fields.Require("shaderToggle2", &BattleProtoOptionPopup::shaderToggle2);
    fields.Require("shaderToggle3", &BattleProtoOptionPopup::shaderToggle3);
    fields.Add("groundMeshToggle", &BattleProtoOptionPopup::groundMeshToggle);
    fields.Add("shaderToggle4", &BattleProtoOptionPopup::shaderToggle4);
}

void BattleProtoOptionPopup::SetUp(const CameraWork::CameraFocusTrObjectGroup& focusTrObjectGroup)
{
    // These two follow the saved graphics setting, whichever way they stand.
    Listen(skyboxProceduralToggle->Values(), [] { EnvironmentManager::Instance()->UpdateProcedural(); });
    Listen(postEffectToggle->Values(), [] { ImageEffectManager::Instance()->UpdatePostProcessPencilActive(); });
    // The listener holds the party's root and not the group, which is only a reference here. The
    // bones are searched for again at each change, so models placed under the root later are
    // switched as well.
    Listen(springBoneToggle->Values(), [party = focusTrObjectGroup.PlayersTr()](bool isOn) {
        for (SpringBone* bone : party->GetComponentsInChildren<SpringBone>())
            bone->SetEnabled(isOn);
    });
    BindKeyword(*shaderToggle1, "IGNORE_OUTLINE");
    BindKeyword(*shaderToggle2, "IGNORE_RIM_HIGHLIGHT");
    BindKeyword(*shaderToggle3, "IGNORE_HATCHING_NOISE");
}

void BattleProtoOptionPopup::BindKeyword(Toggle& toggle, std::string keyword)
{
    // The listener outlives this call, so it owns the keyword. On sets it and off clears it.
    Listen(toggle.Values(), [keyword = std::move(keyword)](bool isOn) { ShaderGlobals().SetKeyword(keyword, isOn); });
}

} // namespace Sample
