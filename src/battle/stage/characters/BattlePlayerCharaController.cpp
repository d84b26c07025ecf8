/*
 * Puts a party member's battle model in the slot and adds a voice to two of its motions. Init must
 * come before PlayAnimation, because the voice is looked up by the id it stores.
 */
#include "battle/stage/characters/BattlePlayerCharaController.h"

#include "content/loading/ResourceLoadManager.h"
#include "core/audio/VoiceManager.h"

namespace Sorvanta {

void BattlePlayerCharaController::Init(int id)
{
    charaId = id;
    if (const auto model = PlaceModel(ResourceLoadManager::Instance().player3DModelLoader.Get(id), charaHolderTr))
        model->InitAsBattle();
}

void BattlePlayerCharaController::PlayAnimation(CharaAnimationType animationType)
{
    CharaControllerBase::PlayAnimation(animationType);
    // The base call skips a slot without a model, but the voice is requested all the same.
    if (animationType == CharaAnimationType::Stunned)
        VoiceManager::Instance().PlayVoice(charaId, VoiceType::Stunned);
    else if (animationType == CharaAnimationType::Damaged)
        VoiceManager::Instance().PlayVoice(charaId, VoiceType::Damaged);
}

Ref<PlayerChara3DModelController> BattlePlayerCharaController::PlayerChara3DModelController() const
{
    return chara3DModelController.As<Sorvanta::PlayerChara3DModelController>();
}

} // namespace Sorvanta
