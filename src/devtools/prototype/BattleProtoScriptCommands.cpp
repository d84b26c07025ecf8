/*
 * Plays the recorded steps of a turn on the stage. Constructing a command fixes its camera work
 * options and the numbers or labels to show; Execute then prepares the actor and starts the camera
 * work, and OnCameraWorkEnded tidies up before completion is reported. The rules have already
 * changed the units when a record is made, so nothing here decides an outcome. Subclasses add to
 * the options or fill in PreExecute and PostExecute, while the camera focus step replaces Execute.
 */
#include "devtools/prototype/BattleProtoScriptCommands.h"

#include "devtools/prototype/BattleProtoUIManager.h"

namespace BattleProto {
namespace {

using ReceiverData = BattleProtoScript::ReceiverData;

/// The time to read the numbers of a skipped camera work.
constexpr float secondsAfterSkip = 1.75f;

} // namespace

// The initializers rely on the order in which the class declares its members: script must be
// filled before cameraWorkOptionInfo and actorTr read it, and record has been moved from by then.
// With receivers in slot 2 alone the receiver focus is 2; with slots 1 and 2 it is 0.
BattleProtoScriptCommandBase::BattleProtoScriptCommandBase(CameraFocusTrObjectGroup group,
                                                           Asset<CameraWorkObject> cameraWork, BattleProtoScript record)
    : focusTrObjectGroup(std::move(group)),
      cameraWorkObject(std::move(cameraWork)),
      script(std::move(record)),
      cameraWorkOptionInfo{.actorFocusIndex = script.actorIndex,
                           .receiverFocusIndex = script.ReceiverFocusIndex(),
                           .actorCharaId = script.actionCharaId,
                           .skillId = script.skillId},
      actorTr(focusTrObjectGroup.GetTr(script.isPlayerAction, true, script.actorIndex))
{
}

void BattleProtoScriptCommandBase::Execute(Action onScriptCompleted)
{
    // Stored before anything starts, so that the end of the camera work finds it.
    onCompleted = std::move(onScriptCompleted);
    PreExecute();
    UI().SetSkipButtonActive(cameraWorkObject && cameraWorkObject->isAbleToSkip);
    Director().StartCameraWork(cameraWorkObject, cameraWorkOptionInfo,
                               Bound(&BattleProtoScriptCommandBase::OnCameraWorkEnded));
}

void BattleProtoScriptCommandBase::OnCameraWorkEnded(bool isSkipped)
{
    UI().SetSkipButtonActive(false);
    // Runs after a skip too, so that falls are still shown and the actor is still turned back.
    PostExecute();
    if (!isSkipped)
        return Complete();
    Director().StartSimpleCameraWork(SimpleCameraWorkType::SkillSkipped, 0);
    // A skipped step completes only after this wait, so the next one cannot begin for at least
    // 1.75 seconds.
    Listen(AfterSeconds(secondsAfterSkip), Completion()).AddTo(compositeDisposable);
}

std::vector<PlayerChara3DModelController*> BattleProtoScriptCommandBase::CharaControllers() const
{
    // Looked up at each call instead of being kept, since a slot's model can be swapped.
    return ComponentsAt<PlayerChara3DModelController>(focusTrObjectGroup.PlayerTrs());
}

std::vector<BattleProtoEnemyCharaController*> BattleProtoScriptCommandBase::EnemyControllers() const
{
    return ComponentsAt<BattleProtoEnemyCharaController>(focusTrObjectGroup.EnemyTrs());
}

// The member pointer picks the amount: with &ReceiverData::damage, a receiver in slot 2 with
// damage 30 adds the number 30 at index 2.
void BattleProtoScriptCommandBase::AddNumbers(bool isPlayer, BattleReceiverEffectType type, int ReceiverData::*amount)
{
    for (const ReceiverData& receiver : script.receiverDataList) {
        cameraWorkOptionInfo.receiverUIEffectList.push_back({.isPlayer = isPlayer,
                                                             .index = receiver.receiverIndex,
                                                             .number = receiver.*amount,
                                                             .receiverEffectType = type,
                                                             .damageElementType = BattleDamageElementType::Normal});
    }
}

BattleProtoAttackScriptCommand::BattleProtoAttackScriptCommand(CameraFocusTrObjectGroup group,
                                                               Asset<CameraWorkObject> cameraWork,
                                                               BattleProtoScript record)
    : BattleProtoScriptCommandBase(std::move(group), std::move(cameraWork), std::move(record)),
      lookAtTargetTr(
          focusTrObjectGroup.GetTr(!script.isPlayerAction, script.IsReceiverSingular(), script.ReceiverFocusIndex()))
{
    AddNumbers(!script.isPlayerAction, BattleReceiverEffectType::HpDamage, &ReceiverData::damage);
}

void BattleProtoAttackScriptCommand::PreExecute()
{
    // The turn must come before the camera work starts; PostExecute undoes it.
    actorTr->LookAt(lookAtTargetTr->Position());
    if (!script.isPlayerAction)
        EnemyControllers().at(script.actorIndex)->HideDangerousAura();
}

void BattleProtoAttackScriptCommand::PostExecute()
{
    actorTr->SetLocalRotation(noRotation);
    // The rules felled these receivers when the turn was settled, but on screen they stay up until
    // the blow has been shown.
    for (const ReceiverData& receiver : script.receiverDataList) {
        if (receiver.isDead)
            ShowFall(receiver.receiverIndex);
    }
}

void BattleProtoAttackScriptCommand::ShowFall(int index)
{
    // The fallen are on the side opposite the actor. An enemy vanishes together with its status,
    // while a party member stays, stunned, and is passed over if its model is absent.
    if (script.isPlayerAction) {
        EnemyControllers().at(index)->Disappear();
        UI().ClearEnemyStatus(index);
    } else if (PlayerChara3DModelController* model = CharaControllers().at(index)) {
        model->PlayStunnedAnimation();
    }
}

BattleProtoHealScriptCommand::BattleProtoHealScriptCommand(CameraFocusTrObjectGroup group,
                                                           Asset<CameraWorkObject> cameraWork, BattleProtoScript record)
    : BattleProtoScriptCommandBase(std::move(group), std::move(cameraWork), std::move(record))
{
    // The numbers go to the actor's own side, unlike those of an attack.
    AddNumbers(script.isPlayerAction, BattleReceiverEffectType::HpHeal, &ReceiverData::heal);
}

BattleProtoBuffScriptCommand::BattleProtoBuffScriptCommand(CameraFocusTrObjectGroup group,
                                                           Asset<CameraWorkObject> cameraWork, BattleProtoScript record)
    : BattleProtoScriptCommandBase(std::move(group), std::move(cameraWork), std::move(record))
{
    const bool isBuff = script.scriptType == BattleScriptType::Buff;
    for (const BattleProtoScript::EffectData& effect : script.effectList1) {
        // The side comes from the record and not from the actor, as a buff and a debuff by the
        // same actor land on different sides.
        cameraWorkOptionInfo.receiverUIEffectList.push_back(
            {.isPlayer = script.IsEffect1Player(),
             .index = effect.receiverIndex,
             .receiverEffectType = isBuff ? BattleReceiverEffectType::Buff : BattleReceiverEffectType::Debuff,
             .effectType = BattleEffectType::Power});
    }
}

BattleProtoCameraFocusScriptCommand::BattleProtoCameraFocusScriptCommand(CameraFocusTrObjectGroup group,
                                                                         BattleProtoScript record)
    : BattleProtoScriptCommandBase(std::move(group), nullptr, std::move(record))
{
}

void BattleProtoCameraFocusScriptCommand::Execute(Action onScriptCompleted)
{
    // This version calls neither hook and leaves the skip button alone; completion is handed
    // straight to the director.
    onCompleted = std::move(onScriptCompleted);
    const auto move = script.isPlayerAction ? SimpleCameraWorkType::BeatEnemy : SimpleCameraWorkType::CharaStunned;
    Director().StartSimpleCameraWork(move, 0, Completion());
}

void BattleProtoResultScriptCommand::PostExecute()
{
    UI().SetControllable(true);
}

} // namespace BattleProto
