#include "battle/stage/flow/BattleScriptCommandBase.h"

#include "battle/rules/BattleMessages.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "platform/streams/MessageBroker.h"

namespace Sorvanta {

BattleScriptCommandBase::BattleScriptCommandBase(Asset<CameraWorkObject> cameraWork, BattleScript step)
    : script(std::move(step)),
      cameraWorkObject(std::move(cameraWork)),
      actorTr(FocusTrObjectGroup().GetTr(script.IsPlayerAction(), true, script.ActorIndex()))
{
    cameraWorkOptionInfo.actorFocusIndex = script.ActorIndex();
    cameraWorkOptionInfo.receiverFocusIndex = script.ReceiverFocusIndex();
    // An enemy's id may equal a character's, whose voice and cut-in would then play.
    cameraWorkOptionInfo.actorCharaId = script.IsPlayerAction() ? script.ActionCharaId() : 0;
    cameraWorkOptionInfo.isAwaking = script.IsPlayerAction() && script.IsAwakingExSpell();
    cameraWorkOptionInfo.skillId = script.SpellId();
    cameraWorkOptionInfo.receiverUIEffectList.assign(script.receiverEffectDataList.begin(),
                                                     script.receiverEffectDataList.end());
}

void BattleScriptCommandBase::Execute(Action onScriptCompleted)
{
    onCompleted = std::move(onScriptCompleted);
    PreExecute();
    Play();
}

void BattleScriptCommandBase::Play()
{
    Director().StartCameraWork(cameraWorkObject, cameraWorkOptionInfo, Bound([this](bool isSkipped) {
                                   if (!isSkipped)
                                       return Finish();
                                   PostExecute();
                                   Director().StartSimpleCameraWork(SimpleCameraWorkType::SkillSkipped, 0,
                                                                    Completion());
                               }));
}

void BattleScriptCommandBase::Finish()
{
    PostExecute();
    Complete();
}

void BattleScriptCommandBase::FinishAfter(SimpleCameraWorkType stockMove)
{
    Director().StartSimpleCameraWork(stockMove, 0, Bound(&BattleScriptCommandBase::Finish));
}

void BattleScriptCommandBase::UpdateUI() const
{
    MessageBroker::Publish(BattleUIUpdateMessage(script));
}

void BattleScriptCommandBase::Update3D() const
{
    MessageBroker::Publish(Battle3DUpdateMessage(script));
}

void BattleScriptCommandBase::HideActorAura() const
{
    if (auto* view = script.IsPlayerAction() ? nullptr : Slots().GetEnemyController(script.ActorIndex()))
        view->HideDangerousAura();
}

void BattleScriptCommandBase::ShowFall(bool isPlayer, int index) const
{
    const BattleUnitState* unit = script.GetUnitData(isPlayer, index);
    CharaControllerBase* view = Slots().GetCharaController(isPlayer, index);
    if (!unit || !view)
        return;
    view->SetAlive(unit->IsAlive());
    if (auto* enemyView = isPlayer ? nullptr : Slots().GetEnemyController(index)) {
        enemyView->HideDangerousAura();
        UI().EnemyGroup().HideEnemyStatus(index);
    }
}

void BattleScriptCommandBase::ShowRevivals() const
{
    for (const BattleReceiverEffectData& record : script.receiverEffectDataList) {
        CharaControllerBase* view = Slots().GetCharaController(record.isPlayer, record.index);
        if (record.effectType != BattleEffectType::Revive || !view)
            continue;
        view->PlayAnimation(CharaAnimationType::Revive);
        view->SetAlive(true);
        if (!record.isPlayer)
            UI().EnemyGroup().ShowEnemyStatusAgain(record.index);
    }
}

bool BattleScriptCommandBase::IsShortLog() const
{
    using enum BattleScriptType;
    const BattleScriptType type = ScriptType();
    return type == Attack || type == BattleScriptType::OptionalEffect || type == ExtraUI;
}

std::string BattleScriptCommandBase::ToString() const
{
    return fmt::format("　●台本：{} {}", NameOf(ScriptType()), script.ToString());
}

} // namespace Sorvanta
