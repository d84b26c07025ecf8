/*
 * Fills the battle model's queue with the commands of one turn and steps through it, giving each
 * command Advance as its completion. The queue lives in the model, so the caller must clear it
 * before listing another turn, or the new phases would follow the old ones. A phase may complete
 * at once, in which case Advance runs nested inside Execute.
 */
#include "battle/stage/flow/BattlePhaseExecutor.h"

#include "battle/stage/flow/BattlePhaseCommands.h"
#include "battle/stage/flow/BattlePlayerActionSelectPhaseCommand.h"
#include "battle/stage/flow/BattleScriptExecutor.h"
#include "platform/data/Fields.h"

namespace Sorvanta {
namespace {

template <class Command, class... Arguments>
void Queue(Arguments... arguments)
{
    BattleModel::Instance().PhaseInfo().Add(std::make_shared<Command>(arguments...));
}

} // namespace

void BattlePhaseExecutor::Describe(Fields<BattlePhaseExecutor>& fields)
{
    fields.Require("scriptExecutor", &BattlePhaseExecutor::scriptExecutor);
}

void BattlePhaseExecutor::CreatePhaseList()
{
    const BattleModel& model = BattleModel::Instance();
    // A battle's first turn gets both extra phases, a later wave's first turn only the enemies,
    // and other turns begin with the turn start.
    if (model.IsFirstTurnInWave())
        Queue<BattleCreateEnemyPhaseCommand>();
    if (model.IsFirstTurnInBattle())
        Queue<BattleStartPhaseCommand>();
    Queue<BattleTurnStartPhaseCommand>(model.IsFirstTurnInWave());
    Queue<BattleLogicCalcPhaseCommand>(LogicCalcType::EnemyAction);
    Queue<BattleEnemyActionDecidedPhaseCommand>();
    // Slots without a member able to act are queued too; their commands complete at once.
    for (int slot = 0; slot < battleSlotCount; ++slot)
        Queue<BattlePlayerActionSelectPhaseCommand>(slot);
    Queue<BattleLogicCalcPhaseCommand>(LogicCalcType::All);
    Queue<BattleScriptExecutionPhaseCommand>(scriptExecutor);
    Queue<BattleTurnEndPhaseCommand>(scriptExecutor);
}

void BattlePhaseExecutor::StartPhaseExecution(Action onCompleted)
{
    onAllPhasesCompleted = std::move(onCompleted);
    ExecuteCurrentPhase();
}

void BattlePhaseExecutor::ExecuteCurrentPhase()
{
    // This copy of the pointer keeps the phase alive until Execute returns, even if its completion
    // empties the queue.
    const auto phase =
        std::static_pointer_cast<BattlePhaseCommandBase>(BattleModel::Instance().PhaseInfo().CurrentCommand());
    phase->Execute(Bound(&BattlePhaseExecutor::Advance));
}

void BattlePhaseExecutor::Advance()
{
    BattleModelPhaseInfo& phases = BattleModel::Instance().PhaseInfo();
    if (!phases.HasMore())
        return CallOnce(onAllPhasesCompleted);
    phases.MoveToNext();
    ExecuteCurrentPhase();
}

} // namespace Sorvanta
