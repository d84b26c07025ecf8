/*
 * Shows damage numbers, labels, skill names and cut-ins for the prototype battle, and packs these
 * actions into the set of callbacks that a camera work calls. Ids are turned into table rows and
 * then into names or loaded pictures, which the inherited UI methods display. A failed lookup ends
 * the chain, so nothing is shown for it. Slots and models are looked up when a callback runs, not
 * when the set is built.
 */
#include "devtools/prototype/BattleProtoPopUps.h"

#include "battle/stage/characters/PlayerChara3DModelController.h"
#include "battle/stage/ui/BattlePopUps.h"
#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "core/audio/VoiceManager.h"
#include "devtools/prototype/BattleProtoMasters.h"

namespace BattleProto {
namespace {

/// An enemy's skill shows the effect of the party skill that has its id.
Asset<Template> EffectOf(int skillId, BattleParticleSourceType)
{
    // The skill gives an effect id, the row for that id gives a resource name, and the loader is
    // asked for that name. A miss in either table gives null.
    const SkillData* skill = Masters().SkillMaster().GetSkillDataById(skillId);
    const auto* row = skill ? MasterDataManager::Instance().GetBattleEffectById(skill->effectId) : nullptr;
    return row ? ResourceLoadManager::Instance().battleEffectLoader.Get(row->resourceName) : nullptr;
}

} // namespace

void BattleProtoPopUps::ShowDamage(const BattleReceiverEffectData& data, Ref<GameObject> targetTr)
{
    BattleUIEffect::ShowDamage(data, std::move(targetTr), 0);
}

void BattleProtoPopUps::ShowBuffDebuffUI(const BattleReceiverEffectData& data, Ref<GameObject> targetTr)
{
    // Other effect types never get a label, so whatever is not a buff below is a debuff.
    const auto label = data.IsBuffDebuff() ? MakeBuffDebuffLabel(std::move(targetTr), 0) : nullptr;
    if (label && data.receiverEffectType == BattleReceiverEffectType::Buff)
        label->SetBuffText(NameOf(data.effectType));
    else if (label)
        label->SetDebuffText(NameOf(data.effectType));
}

CameraWork::CameraWorkCallback
BattleProtoPopUps::MakeCameraWorkCallback(const CameraWork::CameraFocusTrObjectGroup& group)
{
    // The group is captured by value, since the callbacks may run after the reference parameter is
    // gone. The member pointer lets one wrapper serve both numbers and labels.
    const auto overEach = [this, group](auto show) {
        return [this, group, show](const CameraWork::ReceiverInfos& receivers) {
            for (const BattleReceiverEffectData& data : receivers)
                (this->*show)(data, group.GetTr(data.isPlayer, true, data.index));
        };
    };
    const auto changeFace = [group](int charaIndex, const std::string& textureName) {
        // The lookup is fixed to the party's side; while a slot has no model, the request is
        // dropped.
        const Ref<GameObject> slot = group.GetTr(true, true, charaIndex);
        if (auto* model = slot ? slot->GetComponentInChildren<PlayerChara3DModelController>() : nullptr)
            model->ChangeFace(textureName);
    };
    // Designated initializers must keep the order in which CameraWorkCallback declares its
    // members.
    return {.showSkillNameUI = Bound(&BattleProtoPopUps::ShowSkillNameById),
            .showSkillCutInUI = Bound(&BattleProtoPopUps::ShowSkillCutIn),
            .showDamageUI = overEach(&BattleProtoPopUps::ShowDamage),
            .showBuffDebuffUI = overEach(&BattleProtoPopUps::ShowBuffDebuffUI),
            .getEffectFromMaster = EffectOf,
            .showSupportCharaCutIn = Bound(&BattleProtoPopUps::ShowSupportCutIn),
            .playCharaVoice = [](int charaId, VoiceType type) { VoiceManager::Instance().PlayVoice(charaId, type); },
            .changeCharaFaceAction = changeFace};
}

void BattleProtoPopUps::ShowSkillNameById(bool isPlayer, int skillId, bool isAnotherSpace)
{
    const BattleProtoSkillMaster& skills = Masters().SkillMaster();
    // The side decides which lookup is used, and an unknown id shows no name.
    if (const SkillData* skill = isPlayer ? skills.GetSkillDataById(skillId) : skills.GetEnemySkillDataById(skillId))
        ShowSkillName(skill->skillName, !isPlayer, isAnotherSpace);
}

void BattleProtoPopUps::ShowSkillCutIn(int charaId, bool isSpecial)
{
    const auto* chara = Masters().CharaMaster().GetCharaDataById(charaId);
    if (const auto pictures =
            chara ? ResourceLoadManager::Instance().battleCharaLoader.Get(chara->resourceName) : nullptr)
        ShowBattleCharaCutIn(isSpecial ? pictures->awakingCutInSprite : pictures->cutInSprite);
}

void BattleProtoPopUps::ShowSupportCutIn(int skillId)
{
    const SkillData* skill = Masters().SkillMaster().GetSkillDataById(skillId);
    // A supportCharaId of 0 or less means that there is no character to show for this skill.
    if (!skill || skill->supportCharaId <= 0)
        return;
    if (const auto pictures = ResourceLoadManager::Instance().supportCharaLoader.Get(skill->supportCharaId))
        ShowSupportCharaCutIn(*pictures);
}

} // namespace BattleProto
