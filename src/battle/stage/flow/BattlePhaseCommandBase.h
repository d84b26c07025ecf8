#pragma once

#include "battle/rules/BattleModel.h"
#include "battle/stage/flow/BattleCommand.h"

namespace Sorvanta {

/// One phase of a turn. A phase that never completes stops the chain, as the last turn's end does.
class BattlePhaseCommandBase : public BattleCommand, public BattlePhase {
public:
    void Execute(Action onPhaseCompleted)
    {
        onCompleted = std::move(onPhaseCompleted);
        compositeDisposable.Clear();
        ExecutePhase();
    }
    virtual void Skip() {}

protected:
    virtual void ExecutePhase() = 0;

    /// Cancels the phase's timers and banners, and completes.
    void Finish()
    {
        compositeDisposable.Clear();
        Complete();
    }

    BattleModel& model = BattleModel::Instance();
    DisposableSet compositeDisposable;
};

/// A phase command of a fixed type.
template <BattlePhaseType type>
class BattlePhaseCommand : public BattlePhaseCommandBase {
public:
    BattlePhaseType PhaseType() const final { return type; }
};

/// Bases for commands that need no stage. The battle has none.
class BattleLogicPhaseCommandBase {};
class BattleLogicScriptCommandBase {};

} // namespace Sorvanta
