/*
 * Builds the list of phases for one turn in the model and runs it to its end. Each phase gets
 * ExecuteNextPhase as its completion, which moves the model's index and executes the next one, or
 * reports the turn as done after the last. Initialize must come before CreatePhaseList, because
 * the phases copy the focus group when they are made.
 */
#include "devtools/prototype/BattleProtoPhaseExecutor.h"

#include "devtools/prototype/BattleProtoChoicePhaseCommands.h"
#include "devtools/prototype/BattleProtoPhaseCommands.h"
#include "platform/data/Fields.h"

namespace BattleProto {
namespace {

constexpr int bossStoryWave = 2;

} // namespace

void BattleProtoPhaseExecutor::Describe(Fields<BattleProtoPhaseExecutor>& fields)
{
    fields.Require("scriptExecutor", &BattleProtoPhaseExecutor::scriptExecutor);
    fields.Require("bossBattleScenarioScript", &BattleProtoPhaseExecutor::bossBattleScenarioScript);
}

void BattleProtoPhaseExecutor::Initialize(const CameraFocusTrObjectGroup& group)
{
    focusTrObjectGroup = group;
    scriptExecutor->Initialize(group);
}

// Appends to the model's list without clearing it, so the last turn's phases must be gone by then.
// With three slots a turn has nine phases, and ten when the boss story leads it.
void BattleProtoPhaseExecutor::CreatePhaseList()
{
    using Calculation = BattleProtoBattleLogicCalculationPhaseCommand;
    using enum Calculation::BattleLogicCalculationType;
    const bool isWaveStart = model.Turn() == 1;
    if (isWaveStart && model.Wave() == bossStoryWave && model.PlayType() == BattleProtoPlayType::BossBattle)
        model.AddPhase(std::make_shared<BattleProtoScenarioPhaseCommand>(bossBattleScenarioScript));
    model.AddPhase(std::make_shared<BattleProtoTurnStartPhaseCommand>(isWaveStart));
    model.AddPhase(std::make_shared<Calculation>(EnemyAction, scriptExecutor));
    model.AddPhase(std::make_shared<BattleProtoEnemyActionDecidedPhaseCommand>(focusTrObjectGroup));
    // Every slot gets its phase, also one whose character has fallen; nothing is filtered here.
    for (int slot = 0; slot < battleSlotCount; ++slot)
        model.AddPhase(std::make_shared<BattleProtoPlayerActionSelectPhaseCommand>(focusTrObjectGroup, slot));
    model.AddPhase(std::make_shared<Calculation>(All, scriptExecutor));
    model.AddPhase(std::make_shared<BattleProtoBattleDirectionPhaseCommand>(scriptExecutor));
    model.AddPhase(std::make_shared<BattleProtoTurnEndPhaseCommand>(focusTrObjectGroup, scriptExecutor));
}

void BattleProtoPhaseExecutor::StartPhaseExecution(Action onCompleted)
{
    onAllPhasesCompleted = std::move(onCompleted);
    ExecuteCurrentPhase();
}

void BattleProtoPhaseExecutor::ExecuteCurrentPhase()
{
    // The local pointer keeps the phase alive while it executes, even if that clears the list.
    // With an empty list nothing runs, and onAllPhasesCompleted isn't called either.
    if (const BattleProtoModel::Phase phase = model.CurrentPhaseCommand())
        phase->Execute(Bound(&BattleProtoPhaseExecutor::ExecuteNextPhase));
}

void BattleProtoPhaseExecutor::ExecuteNextPhase()
{
    // With nine phases, index 7 still moves on to 8; at 8 the turn is over and the index stays
    // there.
    if (!model.HasMorePhase())
        return CallOnce(onAllPhasesCompleted);
    model.MoveToNextPhase();
    ExecuteCurrentPhase();
}

void BattleProtoPhaseExecutor::Cancel()
{
    // Dropped first, so that nothing ending during the cancel can report the turn as completed.
    onAllPhasesCompleted = nullptr;
    scriptExecutor->Cancel();
    model.InitializePhaseAndScript();
}

} // namespace BattleProto
