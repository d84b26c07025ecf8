/*
 * Runs the steps of a turn that need no input from the player. Each ExecutePhase either finishes
 * at once through Complete or hands Completion() to a banner, timer, playback or story that
 * finishes it later. Subscriptions go into compositeDisposable, so that dropping a command also
 * ends its wait. The turn's end is where the paths part: it changes the turn or wave in the model
 * before completing, or starts a result and does not complete.
 */
#include "devtools/prototype/BattleProtoPhaseCommands.h"

#include "core/story/ScenarioManager.h"
#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "devtools/prototype/BattleProtoCharaControllers.h"
#include "devtools/prototype/BattleProtoUIManager.h"

namespace BattleProto {
namespace {

constexpr int dangerousTargetCount = 2;
constexpr float warningSeconds = 2;

} // namespace

void BattleProtoBattleStartPhaseCommand::ExecutePhase()
{
    UI().ShowBattleStartUiAsDisposable(Completion()).AddTo(compositeDisposable);
}

void BattleProtoTurnStartPhaseCommand::ExecutePhase()
{
    Director().StartSimpleCameraWork(SimpleCameraWorkType::BattleIdle, 0);
    // Just one of the two displays gets the completion. At a wave's start it is the banner, and
    // the header gets an empty action; otherwise the header ends the phase.
    UI().WaveTurnMenu().Show(model.Wave(), model.Wave(), model.Turn(), isWaveStart ? Action() : Completion());
    if (isWaveStart)
        UI().ShowTurnStartUiAsObservable(Completion()).AddTo(compositeDisposable);
}

void BattleProtoBattleLogicCalculationPhaseCommand::ExecutePhase()
{
    UI().SetControllable(false);
    // This phase comes twice in a turn: first for the enemies' plans, before the player chooses,
    // then for everything, once the choices are made.
    if (calculationType == BattleLogicCalculationType::EnemyAction)
        scriptExecutor->DecideEnemyActivity();
    else
        scriptExecutor->CreateBattleScriptList();
    Complete();
}

void BattleProtoEnemyActionDecidedPhaseCommand::ExecutePhase()
{
    const auto enemyControllers = ComponentsAt<BattleProtoEnemyCharaController>(focusTrObjectGroup.EnemyTrs());
    bool isDangerous = false;
    for (const auto& [enemyIndex, skillId] : model.EnemyPredictionSkillList()) {
        const SkillData* skill = Masters().SkillMaster().GetEnemySkillDataById(skillId);
        // An enemy skill with one target gives no warning, one with two or more does. An unknown
        // skill id is passed over.
        if (skill && skill->targetCount >= dangerousTargetCount) {
            enemyControllers.at(enemyIndex)->ShowDangerousAura();
            isDangerous = true;
        }
    }
    // Without a threat the turn goes on at once, with neither the camera move nor the two seconds
    // of waiting.
    if (!isDangerous)
        return Complete();
    Director().StartSimpleCameraWork(SimpleCameraWorkType::EnemyDecideAction, 0);
    Listen(AfterSeconds(warningSeconds), Completion()).AddTo(compositeDisposable);
}

void BattleProtoBattleDirectionPhaseCommand::ExecutePhase()
{
    UI().WaveTurnMenu().Hide();
    scriptExecutor->StartScriptExecution(Completion());
}

void BattleProtoTurnEndPhaseCommand::ExecutePhase()
{
    // The enemies are checked first, so a turn in which both sides fall counts as won by the
    // party.
    if (model.IsEnemyAllDead() && model.PlayType() == BattleProtoPlayType::WinBattle) {
        StartResult(true);
    } else if (model.IsEnemyAllDead()) {
        UI().ShowEnemiesDestroyedUiAsObservable(Bound(&BattleProtoTurnEndPhaseCommand::AnnounceNextWave))
            .AddTo(compositeDisposable);
    } else if (model.IsCharaAllDead()) {
        StartResult(false);
    } else {
        model.IncrementTurn();
        Complete();
    }
}

void BattleProtoTurnEndPhaseCommand::AnnounceNextWave()
{
    // In BossBattle a second banner comes between the destroyed enemies and the new wave.
    if (model.PlayType() != BattleProtoPlayType::BossBattle)
        return StartNextWave();
    UI().ShowBossAppearsUiAsObservable(Bound(&BattleProtoTurnEndPhaseCommand::StartNextWave))
        .AddTo(compositeDisposable);
}

void BattleProtoTurnEndPhaseCommand::StartNextWave()
{
    // Has to come first, since it replaces the enemy units; what follows then finds those of the
    // new wave.
    model.IncrementWave();
    for (auto* enemy : ComponentsAt<BattleProtoEnemyCharaController>(focusTrObjectGroup.EnemyTrs()))
        enemy->Appear();
    UI().CreateEnemyStatus();
    Complete();
}

void BattleProtoTurnEndPhaseCommand::StartResult(bool isWin)
{
    scriptExecutor->CreateResultScriptList(isWin);
    // The empty action means that the end of the result playback doesn't complete this phase, so
    // no further turn follows from it.
    scriptExecutor->StartScriptExecution({});
}

void BattleProtoScenarioPhaseCommand::ExecutePhase()
{
    ScenarioManager::Instance().Play(scenarioScript, Completion());
}

} // namespace BattleProto
