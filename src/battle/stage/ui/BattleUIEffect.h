#pragma once

#include "battle/rules/BattleReceiverEffectData.h"
#include "battle/stage/flow/BattleUISubBase.h"
#include "battle/stage/ui/SpareCopies.h"
#include "content/loading/SpriteInfos.h"
#include "core/define/Define.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class BattleCharaCutInController;
class BattleSpellFailedUI;
class BuffDebuffImageController;
class DamageImageController;
class SickImageController;
class SpellNameController;
class SupportCharaCutInController;

/// The pop-ups over the units, the spell banners and the cut-ins.
class BattleUIEffect : public BattleUISubBase {
public:
    static void Describe(Fields<BattleUIEffect>& fields);

    /// `offset` counts the pop-ups that the target already has, so that they stack upwards.
    void ShowDamage(const BattleReceiverEffectData& receiverEffectData, Ref<GameObject> targetTr, int offset);
    void ShowBuffDebuffUI(const BattleReceiverEffectData& receiverEffectData, Ref<GameObject> targetTr, int offset);
    void ShowSickUI(const BattleReceiverEffectData& receiverEffectData, Ref<GameObject> targetTr, int offset);
    void ShowSpellFailedUI(Ref<GameObject> targetTr);

    void ShowSkillName(std::string_view name, bool isEnemy, bool isAnotherSpace);
    void ShowBattleCharaCutIn(Asset<Sprite> charaSprite);
    void ShowSupportCharaCutIn(const SupportCharaSpriteInfo& spriteInfo);
    /// Removes every spell name and cut-in that is still showing.
    void DestroyCutInUi();

protected:
    /// A blank label over the target. Empty without a template or a target.
    Ref<BuffDebuffImageController> MakeBuffDebuffLabel(Ref<GameObject> targetTr, int offset);

    Ref<GameObject> uiHolderTr;

private:
    void Start() override;
    /// From a template or its spares; empty without a template or a target.
    template <class Source>
    auto MakePopUp(Source& source, Ref<GameObject> targetTr, float height, int offset);
    template <class Source>
    auto MakeCutIn(Source& source);

    TemplateOf<DamageImageController> damageImageTemplate;
    TemplateOf<BuffDebuffImageController> buffDebuffImageTemplate;
    TemplateOf<SickImageController> sickImageTemplate;
    TemplateOf<BattleSpellFailedUI> spellFailedTemplate;
    TemplateOf<SpellNameController> spellNameTemplate;
    TemplateOf<BattleCharaCutInController> battleCharaCutInTemplate;
    TemplateOf<SupportCharaCutInController> supportCharaCutInTemplate;
    /// Enough for a spell on every unit of a side.
    SpareCopies<DamageImageController> spareDamageImages{damageImageTemplate, Define::CHARA_DECK_COUNT};
    SpareCopies<BuffDebuffImageController> spareBuffDebuffImages{buffDebuffImageTemplate, Define::CHARA_DECK_COUNT};
    /// The spells of a turn show their names one after another.
    SpareCopies<SpellNameController> spareSpellNames{spellNameTemplate, 1};
    std::vector<Ref<GameObject>> disposableUiTrList;
};

} // namespace Sorvanta
