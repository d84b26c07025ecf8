#pragma once

#include "battle/stage/camerawork/CameraWorkOptionInfo.h"
#include "battle/stage/ui/BattleUIEffect.h"

namespace BattleProto {

using namespace Sorvanta;

/// The battle's pop-ups, spell names and cut-ins as the sample scene shows them: unstacked, and from its own tables.
class BattleProtoPopUps : public BattleUIEffect {
public:
    void ShowDamage(const BattleReceiverEffectData& data, Ref<GameObject> targetTr);
    /// The label is the name of the effect type's member.
    void ShowBuffDebuffUI(const BattleReceiverEffectData& data, Ref<GameObject> targetTr);

    /// The callbacks through which a camera work shows these, places effects, speaks and changes faces. Showing the
    /// result is left to the caller. They must not outlive this component.
    CameraWork::CameraWorkCallback MakeCameraWorkCallback(const CameraWork::CameraFocusTrObjectGroup& group);

private:
    void ShowSkillNameById(bool isPlayer, int skillId, bool isAnotherSpace);
    void ShowSkillCutIn(int charaId, bool isSpecial);
    void ShowSupportCutIn(int skillId);
};

} // namespace BattleProto
