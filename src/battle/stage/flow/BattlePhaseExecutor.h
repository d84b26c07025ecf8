#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Sorvanta {

class BattleScriptExecutor;

/// Queues the phases of one turn in the battle model, and runs them one after another.
class BattlePhaseExecutor : public Component {
public:
    static void Describe(Fields<BattlePhaseExecutor>& fields);

    void Initialize() {}
    void CreatePhaseList();
    /// Runs from the current phase on, and calls back when the last has completed.
    void StartPhaseExecution(Action onCompleted);
    void ExecuteCurrentPhase();
    void ReloadCurrentPhase() { ExecuteCurrentPhase(); }

private:
    void Advance();

    Ref<BattleScriptExecutor> scriptExecutor;
    Action onAllPhasesCompleted;
};

} // namespace Sorvanta
