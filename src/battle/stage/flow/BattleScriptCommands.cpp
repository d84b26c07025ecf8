#include "battle/stage/flow/BattleScriptCommands.h"

#include "battle/rules/BattleMessages.h"
#include "battle/stage/camerawork/BattleCameraWorkCallbacks.h"
#include "battle/stage/ui/BattleUIChara.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/VoiceManager.h"
#include "platform/streams/MessageBroker.h"

namespace Sorvanta {
namespace {

constexpr int framesBetweenPopUps = 25;

bool IsHit(const BattleReceiverEffectData& record)
{
    return record.IsHpDamage() || record.isAvoidance;
}

std::shared_ptr<BattleScriptCommandBase> MakeAttack(Asset<CameraWorkObject> cameraWork, const BattleScript& script)
{
    const BattleReceiverEffectList& records = script.receiverEffectDataList;
    const auto* firstEffect = std::ranges::find_if_not(records, IsHit);
    BattleScript hits = script;
    hits.receiverEffectDataList.Truncate(static_cast<size_t>(firstEffect - records.begin()));
    const auto attack = std::make_shared<BattleAttackScriptCommand>(std::move(cameraWork), std::move(hits));
    attack->AddReceiverEffectList({firstEffect, records.end()});
    return attack;
}

void ShowPopUp(BattleUIEffect& effects, const BattleReceiverEffectData& record, const Ref<GameObject>& target)
{
    if (!target)
        return;
    if (record.IsDamageOrHeal())
        effects.ShowDamage(record, target, 0);
    else if (record.IsSick())
        effects.ShowSickUI(record, target, 0);
    else if (record.IsSpellFailed())
        effects.ShowSpellFailedUI(target);
}

SimpleCameraWorkType StockMoveFor(const BattleReceiverEffectData& record)
{
    using enum SimpleCameraWorkType;
    if (record.IsDamageOrHeal() || record.IsSick())
        return record.isPlayer ? CharaNonAttackDamaged : EnemyNonAttackDamaged;
    return record.IsSpellFailed() && !record.isPlayer ? EnemyActionFailed : CharaActionFailed;
}

} // namespace

std::shared_ptr<BattleScriptCommandBase> MakeBattleScriptCommand(const BattleScriptRecord& record)
{
    using Type = BattleScriptType;
    using std::make_shared;
    const BattleScript& script = record.script;
    const auto cameraWork = [&] { return ResourceLoadManager::Instance().cameraWorkLoader.Get(record.cameraWorkId); };
    switch (record.scriptType) {
    case Type::Attack: return MakeAttack(cameraWork(), script);
    case Type::OptionalEffect: return make_shared<BattleOptionalEffectScriptCommand>(cameraWork(), script);
    case Type::Awaking: return make_shared<BattleAwakingScriptCommand>(script, record.isJustAwaking);
    case Type::NonAttackDead: return make_shared<BattleNonAttackDeadScriptCommand>(script);
    case Type::CameraFocus: return make_shared<BattleCameraFocusScriptCommand>(script, record.isPlayerFocused);
    case Type::ParticleEffectUpdate: return make_shared<BattleParticleEffectUpdateScriptCommand>(script);
    case Type::ResultWin: return make_shared<BattleWinScriptCommand>(cameraWork(), script);
    case Type::ResultLose: return make_shared<BattleLoseScriptCommand>(cameraWork(), script);
    default: return make_shared<BattleExtraUIScriptCommand>(script);
    }
}

BattleAttackScriptCommand::BattleAttackScriptCommand(Asset<CameraWorkObject> cameraWork, BattleScript hits)
    : BattleScriptCommand(std::move(cameraWork), std::move(hits)),
      lookAtTargetTr(FocusTrObjectGroup().GetTr(!script.IsPlayerAction(), script.IsReceiverSingular(),
                                                script.ReceiverFocusIndex()))
{
}

void BattleAttackScriptCommand::AddReceiverEffectList(std::span<const BattleReceiverEffectData> effectDataList)
{
    script.AddReceiverEffectList(effectDataList);
    std::ranges::copy(effectDataList, std::back_inserter(cameraWorkOptionInfo.receiverUIEffectList));
}

void BattleAttackScriptCommand::PreExecute()
{
    if (actorTr && lookAtTargetTr)
        actorTr->LookAt(lookAtTargetTr->Position());
    HideActorAura();
}

void BattleAttackScriptCommand::PostExecute()
{
    if (actorTr)
        actorTr->SetLocalRotation(noRotation);
    for (const BattleReceiverEffectData& record : script.receiverEffectDataList) {
        if (!IsHit(record) || !record.isDead)
            continue;
        ShowFall(record.isPlayer, record.index);
        if (const BattleUnitState* chara = record.isPlayer ? script.GetUnitData(true, record.index) : nullptr)
            UI().CharaGroup().UpdateFooterCharaIconAwaking(*chara);
    }
    ShowRevivals();
}

void BattleAwakingScriptCommand::Play()
{
    if (script.IsPlayerAction()) {
        UpdateUI();
        Update3D();
    }
    if (!isJustAwaking)
        return Finish();
    VoiceManager::Instance().PlayVoice(script.ActionCharaId(), VoiceType::WhenAwaking);
    FinishAfter(SimpleCameraWorkType::CharaStartAwaking);
}

void BattleCameraFocusScriptCommand::Play()
{
    if (!isPlayerFocused && script.IsPlayerAction() && script.ActionCharaId() > 0)
        VoiceManager::Instance().PlayVoice(script.ActionCharaId(), VoiceType::BeatEnemy);
    FinishAfter(isPlayerFocused ? SimpleCameraWorkType::CharaStunned : SimpleCameraWorkType::BeatEnemy);
}

void BattleExtraUIScriptCommand::PreExecute()
{
    BattleUIEffect& effects = UI().EffectGroup();
    PopUpCounters counters;
    for (const BattleReceiverEffectData& record : script.receiverEffectDataList) {
        const int frames = counters.Next(record) * framesBetweenPopUps;
        const auto target = FocusTrObjectGroup().GetTr(record.isPlayer, true, record.index);
        // The group owns the wait, since a late pop-up outlives this command.
        effects.Listen(frames > 0 ? AfterFrames(frames) : Stream<>::Return(),
                       [&effects, record, target] { ShowPopUp(effects, record, target); });
    }
    UpdateUI();
    Update3D();
}

void BattleExtraUIScriptCommand::Play()
{
    const BattleReceiverEffectList& records = script.receiverEffectDataList;
    FinishAfter(StockMoveFor(records.empty() ? BattleReceiverEffectData() : records.front()));
}

void BattleNonAttackDeadScriptCommand::PostExecute()
{
    UpdateUI();
    if (const BattleReceiverEffectList& records = script.receiverEffectDataList; !records.empty())
        ShowFall(records.front().isPlayer, records.front().index);
}

void BattleParticleEffectUpdateScriptCommand::Play()
{
    UpdateUI();
    Update3D();
    Finish();
}

template <BattleScriptType type>
void BattleResultScriptCommand<type>::PreExecute()
{
    MessageBroker::Publish(BattleResultMessage{type == BattleScriptType::ResultWin});
}

template class BattleResultScriptCommand<BattleScriptType::ResultWin>;
template class BattleResultScriptCommand<BattleScriptType::ResultLose>;

} // namespace Sorvanta
