/*
 * Passes motions and flags on to the slot's model, and shows a unit's ailments as particle
 * effects. Start makes one hidden effect per ailment, and UpdateParticleEffect later switches them
 * to match the unit's state. Two maps with the same keys hold the effect objects and the last
 * state asked of each. Requests made before Start, or for an effect that was not made, do nothing.
 */
#include "battle/stage/characters/CharaControllerBase.h"

#include "battle/rules/BattleUnitState.h"
#include "battle/stage/characters/ParticleLooping.h"
#include "content/loading/CommonResourceManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void CharaControllerBase::Describe(Fields<CharaControllerBase>& fields)
{
    fields.Add("isPlayer", &CharaControllerBase::isPlayer);
    fields.Add("index", &CharaControllerBase::index);
    fields.Add("charaHolderTr", &CharaControllerBase::charaHolderTr);
    fields.Add("effectHolderTr", &CharaControllerBase::effectHolderTr);
}

void CharaControllerBase::Start()
{
    effectParticleDict.clear();
    isEffectPlayingDict.clear();
    CreateParticleEffect(ParticleEffectType::Paralysis);
    CreateParticleEffect(ParticleEffectType::Poison);
    CreateParticleEffect(ParticleEffectType::Depression);
    // Awaking is made for party slots alone. On an enemy slot SetAwakingEffectActive finds no
    // entry and returns.
    if (IsPlayer())
        CreateParticleEffect(ParticleEffectType::Awaking);
}

void CharaControllerBase::PlayAnimation(CharaAnimationType animationType)
{
    if (chara3DModelController)
        chara3DModelController->PlayAnimation(animationType);
}

void CharaControllerBase::SetSick(bool isSick)
{
    if (chara3DModelController)
        chara3DModelController->SetSick(isSick);
}

void CharaControllerBase::SetAlive(bool isAlive)
{
    if (chara3DModelController)
        chara3DModelController->SetAlive(isAlive);
}

void CharaControllerBase::UpdateParticleEffect(const BattleUnitState* unitData)
{
    // A null or fallen unit may have left effects running, so they are all switched off before
    // leaving.
    if (!unitData || !unitData->IsAlive())
        return SetAllEffectInActive();
    SetParalysisEffectActive(unitData->IsParalysis());
    SetPoisonEffectActive(unitData->IsPoison());
    SetDepressionEffectActive(unitData->IsDepression());
    if (unitData->isPlayer)
        SetAwakingEffectActive(unitData->IsAwaking());
}

void CharaControllerBase::SetAllEffectInActive()
{
    for (const auto& [type, effect] : effectParticleDict)
        SetParticleEffectActive(type, false);
}

void CharaControllerBase::SetParalysisEffectActive(bool isActive)
{
    SetParticleEffectActive(ParticleEffectType::Paralysis, isActive);
}

void CharaControllerBase::SetPoisonEffectActive(bool isActive)
{
    SetParticleEffectActive(ParticleEffectType::Poison, isActive);
}

void CharaControllerBase::SetDepressionEffectActive(bool isActive)
{
    SetParticleEffectActive(ParticleEffectType::Depression, isActive);
}

void CharaControllerBase::SetAwakingEffectActive(bool isActive)
{
    SetParticleEffectActive(ParticleEffectType::Awaking, isActive);
}

void CharaControllerBase::CreateParticleEffect(ParticleEffectType type)
{
    const auto* set = CommonResourceManager::Instance().particleEffectInfo.GetParticleEffetSet(type);
    // A type without an effect gets no entry in either map, and SetParticleEffectActive then
    // ignores it.
    if (!set || !set->effect)
        return;
    // Under the effect holder the copy takes on the holder's scale. A slot without a holder
    // carries the effect itself.
    const Ref<GameObject> effect = set->effect->Instantiate(effectHolderTr ? *effectHolderTr : Object());
    effect->SetActive(false);
    effectParticleDict[type] = effect;
    isEffectPlayingDict[type] = false;
}

void CharaControllerBase::SetParticleEffectActive(ParticleEffectType type, bool isActive)
{
    const auto found = effectParticleDict.find(type);
    if (found == effectParticleDict.end() || !found->second)
        return;
    // Stores the new state and compares it with the old one. Asked for true twice, the first call
    // gets false back and starts the effect, while the second gets true back and leaves, so
    // frequent updates do not restart running particles.
    if (std::exchange(isEffectPlayingDict[type], isActive) == isActive)
        return;
    GameObject& effect = *found->second;
    // The object is switched on the first time only. After that it stays active: switching off
    // just ends the looping, so living particles can finish, and switching on again loops and
    // replays them.
    if (isActive && !effect.IsActive())
        effect.SetActive(true);
    else
        SetParticlesLooping(effect, isActive);
}

} // namespace Sorvanta
