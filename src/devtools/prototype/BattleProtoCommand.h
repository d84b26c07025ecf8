#pragma once

#include "battle/stage/camerawork/CameraFocusTrObjectGroup.h"
#include "devtools/prototype/BattleProtoModel.h"

namespace BattleProto {

using CameraWork::CameraFocusTrObjectGroup;

/// What the prototype's phases and playback steps share: one completion, and waits that end with the command.
class BattleProtoCommand : public Owner, public std::enable_shared_from_this<BattleProtoCommand> {
protected:
    /// Ends the waits and calls back once. The command outlives the callback, which may clear the list that holds it.
    void Complete()
    {
        const auto self = shared_from_this();
        compositeDisposable.Clear();
        CallOnce(onCompleted);
    }

    /// `Complete` as a callback that is harmless once the command has gone.
    Action Completion() { return Bound(&BattleProtoCommand::Complete); }

    DisposableSet compositeDisposable;
    Action onCompleted;
};

/// One phase of a turn. A phase that never completes stops the chain, as a result does.
class BattleProtoPhaseCommandBase : public BattleProtoCommand {
public:
    virtual BattleProtoPhaseType PhaseType() const = 0;
    /// Whether the player may step back from it to the phase before.
    virtual bool IsAbleToBack() const { return false; }

    void Execute(Action onPhaseCompleted);
    virtual void Skip() {}
    /// Ends its waits without completing.
    void Abandon() { compositeDisposable.Clear(); }

protected:
    virtual void ExecutePhase() = 0;

    BattleProtoModel& model = BattleProtoModel::Instance();
};

/// A phase command of a fixed type.
template <BattleProtoPhaseType type>
class BattleProtoPhaseCommand : public BattleProtoPhaseCommandBase {
public:
    BattleProtoPhaseType PhaseType() const final { return type; }
};

} // namespace BattleProto
