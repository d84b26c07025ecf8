#pragma once

#include "battle/rules/BattleReceiverEffectData.h"
#include "battle/stage/flow/BattleUISubBase.h"
#include "content/loading/SpriteInfos.h"

namespace Sorvanta {

/// The pop-ups over the units, the spell banners and the cut-ins.
class BattleUIEffect : public BattleUISubBase {
public:
    void ShowDamage(const BattleReceiverEffectData&, Ref<GameObject> /*targetTr*/, int /*offset*/) {}
    void ShowBuffDebuffUI(const BattleReceiverEffectData&, Ref<GameObject> /*targetTr*/, int /*offset*/) {}
    void ShowSickUI(const BattleReceiverEffectData&, Ref<GameObject> /*targetTr*/, int /*offset*/) {}
    void ShowSpellFailedUI(Ref<GameObject> /*targetTr*/) {}
    void ShowSkillName(std::string_view /*name*/, bool /*isEnemy*/, bool /*isAnotherSpace*/) {}
    void ShowBattleCharaCutIn(Asset<Sprite> /*charaSprite*/) {}
    void ShowSupportCharaCutIn(const SupportCharaSpriteInfo&) {}
    void DestroyCutInUi() {}
};

} // namespace Sorvanta
