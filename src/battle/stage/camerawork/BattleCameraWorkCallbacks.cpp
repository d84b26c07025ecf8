/*
 * Supplies the functions through which a running camera work reaches the battle's UI, voices and
 * effect assets. They look up the singletons when they are called, so the table built at the end
 * holds no state of its own. A spell or slot that resolves to nothing gives no cut-in or pop-up.
 * Damage and buff pop-ups take a number for their slot from PopUpCounters, which lives for one
 * call, so numbering starts again with each list of receivers.
 */
#include "battle/stage/camerawork/BattleCameraWorkCallbacks.h"

#include "battle/rules/BattleMessages.h"
#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "battle/stage/characters/EnemyChara3DModelController.h"
#include "battle/stage/flow/BattleUIScene.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "core/audio/VoiceManager.h"
#include "platform/streams/MessageBroker.h"

namespace Sorvanta {
namespace {

using CameraWork::ReceiverInfos;

constexpr float secondsBetweenHits = 0.5f;

BattleUIEffect& Effects()
{
    return BattleUIScene::Instance()->EffectGroup();
}

Ref<GameObject> SlotPoint(bool isPlayer, int index)
{
    // Asks for the slot's own point, not the side's group point. The result may be empty, and the
    // callers here test it.
    return CameraFocusTrManager::Instance()->FocusTrObjectGroup().GetTr(isPlayer, true, index);
}

const Excel::SpellcardMaster::Param* SpellRow(int spellId)
{
    return MasterDataManager::Instance().GetSpellCardById(spellId);
}

void ShowSkillName(bool isPlayer, int spellId, bool isAnotherSpace)
{
    if (const auto* spell = SpellRow(spellId))
        Effects().ShowSkillName(spell->name, !isPlayer, isAnotherSpace);
}

void ShowSkillCutIn(int charaId, bool isSpecial)
{
    if (const auto pictures = ResourceLoadManager::Instance().battleCharaLoader.Get(charaId))
        Effects().ShowBattleCharaCutIn(isSpecial ? pictures->awakingCutInSprite : pictures->cutInSprite);
}

void ShowEnemySkillCutIn(int index)
{
    const auto point = SlotPoint(false, index);
    if (const auto* model = point ? point->GetComponentInChildren<EnemyChara3DModelController>() : nullptr)
        Effects().ShowBattleCharaCutIn(model->GetCutInSprite());
}

void ShowSupportCharaCutIn(int spellId)
{
    const auto* spell = SpellRow(spellId);
    // An id of 0 or less means that the spell brings no support character.
    if (!spell || spell->supportCharaId <= 0)
        return;
    if (const auto pictures = ResourceLoadManager::Instance().supportCharaLoader.Get(spell->supportCharaId))
        Effects().ShowSupportCharaCutIn(*pictures);
}

void ShowDamage(const ReceiverInfos& receivers)
{
    PopUpCounters counters;
    for (const BattleReceiverEffectData& record : receivers) {
        const int offset = counters.Next(record);
        // The offset is also the delay: the first pop-up of a slot comes after 0 s, the second
        // after 0.5 s and the third after 1 s. The record is captured by value, because the list
        // may be gone when the timer fires.
        Effects().Listen(AfterSeconds(static_cast<float>(offset) * secondsBetweenHits), [record, offset] {
            const auto point = SlotPoint(record.isPlayer, record.index);
            if (point && record.isAvoidance)
                Effects().ShowSickUI(record, point, offset);
            else if (point)
                Effects().ShowDamage(record, point, offset);
        });
    }
    // Sent at once, without waiting for the delayed pop-ups, and for an empty list too.
    MessageBroker::Publish(BattleUIUpdateMessage());
}

void ShowBuffDebuff(const ReceiverInfos& receivers)
{
    PopUpCounters counters;
    for (const BattleReceiverEffectData& record : receivers) {
        // The number is taken before the point is looked up, so a record without a point still
        // uses one up. Nothing is delayed here; the offset alone tells the pop-ups of a slot
        // apart.
        const int offset = counters.Next(record);
        const auto point = SlotPoint(record.isPlayer, record.index);
        if (point && record.IsBuffDebuff())
            Effects().ShowBuffDebuffUI(record, point, offset);
        else if (point)
            Effects().ShowSickUI(record, point, offset);
    }
}

Asset<Template> EffectOf(int spellId, BattleParticleSourceType kind)
{
    const auto* spell = SpellRow(spellId);
    if (!spell)
        return nullptr;
    // Kinds other than the two options take the attack effect.
    const int id = kind == BattleParticleSourceType::Option2   ? spell->effectId2
                   : kind == BattleParticleSourceType::Option1 ? spell->effectId1
                                                               : spell->attackEffectId;
    // An id of 0 or less stands for no effect and is not passed to the loader.
    return id > 0 ? ResourceLoadManager::Instance().battleEffectLoader.Get(id) : nullptr;
}

} // namespace

CameraWork::CameraWorkCallback MakeBattleCameraWorkCallback()
{
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new entry goes in at its declared place.
    return {.showSkillNameUI = ShowSkillName,
            .showSkillCutInUI = ShowSkillCutIn,
            .showEnemySkillCutInUI = ShowEnemySkillCutIn,
            .showDamageUI = ShowDamage,
            .showBuffDebuffUI = ShowBuffDebuff,
            .getEffectFromMaster = EffectOf,
            .showSupportCharaCutIn = ShowSupportCharaCutIn,
            .playCharaVoice = [](int charaId, VoiceType type) { VoiceManager::Instance().PlayVoice(charaId, type); }};
}

} // namespace Sorvanta
