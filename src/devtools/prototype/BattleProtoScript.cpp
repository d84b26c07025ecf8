/*
 * Builds the records that tell the commands what to play: who acts, with which skill, and whom it
 * touches. Each factory fills the fields its kind of step needs and leaves the rest at their
 * defaults. Attack and heal fill receiverDataList, while buff and debuff fill effectList1, so a
 * reader must pick the list by scriptType.
 */
#include "devtools/prototype/BattleProtoScript.h"

namespace BattleProto {
namespace {

BattleEffectSide SideOf(bool isParty)
{
    // The argument says whether the side meant is the party, not who acts. A party attack passes
    // !true and gets Opponent; an enemy attack passes !false and gets ActorSide.
    return isParty ? BattleEffectSide::ActorSide : BattleEffectSide::Opponent;
}

} // namespace

BattleProtoScript BattleProtoScript::CreateAsAttackScript(bool isPlayer, int actorIndex, int charaId, int skillId,
                                                          std::vector<ReceiverData> receiverDataList)
{
    return {.isPlayerAction = isPlayer,
            .skillId = skillId,
            .scriptType = BattleScriptType::Attack,
            .actorIndex = actorIndex,
            .actionCharaId = charaId,
            .receiverSide = SideOf(!isPlayer),
            .receiverDataList = std::move(receiverDataList)};
}

BattleProtoScript BattleProtoScript::CreateAsHealScript(bool isPlayer, int actorIndex, int charaId, int skillId,
                                                        std::vector<ReceiverData> receiverDataList)
{
    // The record is laid out as for an attack, but its amounts are read from heal instead of
    // damage.
    BattleProtoScript script =
        CreateAsAttackScript(isPlayer, actorIndex, charaId, skillId, std::move(receiverDataList));
    script.scriptType = BattleScriptType::OptionalEffect;
    return script;
}

BattleProtoScript BattleProtoScript::CreateAsBuffScript(bool isPlayer, int actorIndex, int charaId, int skillId,
                                                        std::vector<EffectData> effectDataList)
{
    return {.isPlayerAction = isPlayer,
            .skillId = skillId,
            .scriptType = BattleScriptType::Buff,
            .actorIndex = actorIndex,
            .actionCharaId = charaId,
            .effectSide1 = SideOf(isPlayer),
            .effectList1 = std::move(effectDataList)};
}

BattleProtoScript BattleProtoScript::CreateAsDebuffScript(bool isPlayer, int actorIndex, int /*charaId*/, int skillId,
                                                          std::vector<EffectData> effectDataList)
{
    BattleProtoScript script = CreateAsBuffScript(isPlayer, actorIndex, 0, skillId, std::move(effectDataList));
    script.scriptType = BattleScriptType::Debuff;
    // The buff factory chose the actor's own side, so it is turned round: for a party actor,
    // ActorSide becomes Opponent.
    script.effectSide1 = SideOf(!isPlayer);
    return script;
}

BattleProtoScript BattleProtoScript::CreateAsCameraFocusScript(bool isPlayer)
{
    return {.isPlayerAction = isPlayer, .scriptType = BattleScriptType::CameraFocus};
}

BattleProtoScript BattleProtoScript::CreateAsResultWinScript(int focusCharaIndex)
{
    // The slot is kept in actorIndex, from which the command takes its actorFocusIndex.
    return {.scriptType = BattleScriptType::ResultWin, .actorIndex = focusCharaIndex};
}

BattleProtoScript BattleProtoScript::CreateAsResultLoseScript(int focusCharaIndex)
{
    return {.scriptType = BattleScriptType::ResultLose, .actorIndex = focusCharaIndex};
}

} // namespace BattleProto
