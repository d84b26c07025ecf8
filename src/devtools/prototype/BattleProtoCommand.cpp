/*
 * Starts a phase: the callback is stored and old waits are cleared first, because ExecutePhase may
 * complete at once.
 */
#include "devtools/prototype/BattleProtoCommand.h"

#include "platform/base/Log.h"

namespace BattleProto {

void BattleProtoPhaseCommandBase::Execute(Action onPhaseCompleted)
{
    onCompleted = std::move(onPhaseCompleted);
    compositeDisposable.Clear();
    Log::Info("Phase Execution : {}", FullTypeName(typeid(*this)));
    ExecutePhase();
}

} // namespace BattleProto
