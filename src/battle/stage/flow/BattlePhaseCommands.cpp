/*
 * Carries out the phases of a turn apart from the players' choices. Each ExecutePhase either
 * completes at once or hands Completion() to the timer, banner or playback that it waits for.
 * Waits that must end with the phase go into compositeDisposable, which Finish clears when a phase
 * is skipped. A turn end that finds the battle decided does not complete, and that stops the chain
 * of turns.
 */
#include "battle/stage/flow/BattlePhaseCommands.h"

#include "battle/rules/BattleMessages.h"
#include "battle/rules/BattleSettlement.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "battle/stage/flow/BattleScriptExecutor.h"
#include "battle/stage/ui/BattleUIChara.h"
#include "battle/stage/ui/BattleUICommon.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "battle/stage/ui/BattleWaveTurnMenu.h"
#include "content/master/MasterDataManager.h"
#include "core/audio/VoiceManager.h"
#include "core/ui/ToastManager.h"
#include "platform/streams/MessageBroker.h"

namespace Sorvanta {
namespace {

constexpr float secondsBeforeStartBanner = 1;
constexpr float secondsOfOmen = 2;

} // namespace

void BattleCreateEnemyPhaseCommand::ExecutePhase()
{
    // Only the last wave waits for a banner; the others fill the field within this call.
    if (!model.IsLastWave())
        return GenerateEnemies();
    UI().EnemyGroup().ShowBossAppearsUiAsObservable(Bound(&BattleCreateEnemyPhaseCommand::GenerateEnemies));
}

void BattleCreateEnemyPhaseCommand::GenerateEnemies()
{
    const auto enemies = model.EnemyDataList();
    const int count = static_cast<int>(enemies.size());
    for (int slot = 0; BattleEnemyCharaController * view : Slots().EnemyCharaControllers()) {
        // The slots that a smaller wave leaves empty lie on top of the others.
        view->Release();
        view->HideDangerousAura();
        if (slot < count)
            view->Load(enemies[slot].ResourceImageId());
        view->AdjustXPos(count);
        // The comparison uses the old slot and then steps it, so this must stay the last use of
        // slot in the loop. With two enemies and three views, slots 0 and 1 load and can be hit,
        // while slot 2 is emptied and loses its collider.
        view->SetColliderEnabled(slot++ < count);
    }
    UI().EnemyGroup().CreateEnemyStatus();
    Complete();
}

void BattleStartPhaseCommand::ExecutePhase()
{
    Director().StartSimpleCameraWork(SimpleCameraWorkType::BattleStart, 0);
    // Both the delay and the banner are in the set, so a skip during the first second also keeps
    // the banner from appearing in a later phase.
    Listen(AfterSeconds(secondsBeforeStartBanner), [this] {
        UI().CommonGroup().ShowBattleStartUiAsDisposable(Completion()).AddTo(compositeDisposable);
    }).AddTo(compositeDisposable);
}

void BattleTurnStartPhaseCommand::ExecutePhase()
{
    // This comes first so that the icons and statuses below are drawn from the model as the new
    // turn has it.
    model.ProcessTurnStart();
    UI().CharaGroup().UpdateAllFooterCharaStatusIcons();
    UI().EnemyGroup().UpdateAllEnemyStatuses();
    Director().StartSimpleCameraWork(SimpleCameraWorkType::BattleIdle, 0);

    if (isWaveStart)
        GreetWave();
    BattleUICommon& common = UI().CommonGroup();
    // Exactly one of the two displays gets the completion. At a wave's start the menu gets an
    // empty action, or its end could finish the phase while the banner is still up.
    common.WaveTurnMenu().Show(model.WaveCount(), model.Wave(), model.Turn(), isWaveStart ? Action() : Completion());
    common.ShowHeaderMenuInfo();
    if (isWaveStart)
        common.ShowTurnStartUiAsDisposable(Completion()).AddTo(compositeDisposable);
}

void BattleTurnStartPhaseCommand::GreetWave()
{
    // The last wave is tested first. Of three waves, the first plays BattleStart, the second
    // ChangeWave and the third BossWaveStart; a battle of one wave plays BossWaveStart.
    const VoiceType line = model.IsLastWave() ? VoiceType::BossWaveStart
                           : model.Wave() > 1 ? VoiceType::ChangeWave
                                              : VoiceType::BattleStart;
    if (const int charaId = model.RandomAliveCharaId(); charaId > 0)
        VoiceManager::Instance().PlayVoice(charaId, line);
}

void BattleLogicCalcPhaseCommand::ExecutePhase()
{
    if (calcType == LogicCalcType::EnemyAction)
        logicExecutor.DecideEnemyActivity();
    else
        logicExecutor.ExecuteTurnLogic();
    // Nothing is awaited, so the next phase starts inside this call.
    Complete();
}

void BattleEnemyActionDecidedPhaseCommand::ExecutePhase()
{
    bool hasOmen = false;
    for (const auto& [enemyIndex, spellId] : model.EnemyPredictionSkillList()) {
        const auto* spell = MasterDataManager::Instance().GetSpellCardById(spellId);
        if (auto* view = Slots().GetEnemyController(enemyIndex); view && spell && spell->enemyOmen == 1) {
            view->ShowDangerousAura();
            hasOmen = true;
        }
    }
    // Without an omen the phase costs no time: neither the camera move nor the two seconds happen.
    if (!hasOmen)
        return Complete();
    Director().StartSimpleCameraWork(SimpleCameraWorkType::EnemyDecideAction, 0);
    Listen(AfterSeconds(secondsOfOmen), Completion()).AddTo(compositeDisposable);
}

void BattleScriptExecutionPhaseCommand::ExecutePhase()
{
    UI().CommonGroup().WaveTurnMenu().Hide();
    UI().CommonGroup().HideHeaderMenuInfo();
    scriptExecutor->StartScriptExecution(Completion());
}

void BattleTurnEndPhaseCommand::ExecutePhase()
{
    if (const BattleOutcome outcome = model.Outcome(); outcome != BattleOutcome::Undecided) {
        StartResultScript(outcome == BattleOutcome::Win);
    } else {
        model.Advance();
        Complete();
    }
    // When the battle goes on, Complete has by now cleared the queue and run the next turn up to
    // its first wait, so this message goes out after that.
    MessageBroker::Publish(Battle3DUpdateMessage());
}

void BattleTurnEndPhaseCommand::StartResultScript(bool isWin)
{
    scriptExecutor->CreateResultScriptList(isWin);
    SettleBattle(isWin);
    // Saving comes before playback, so it does not depend on the player watching the result to its
    // end. The empty callback below leaves this phase uncompleted.
    SaveWithToast();
    scriptExecutor->StartScriptExecution({});
}

} // namespace Sorvanta
