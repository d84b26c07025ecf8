#pragma once

#include "core/story/ScenarioScript.h"
#include "devtools/prototype/BattleProtoScriptExecutor.h"

namespace BattleProto {

/// Lists a turn's phases and runs them one after the other.
class BattleProtoPhaseExecutor : public Component {
public:
    static void Describe(Fields<BattleProtoPhaseExecutor>& fields);

    void Initialize(const CameraFocusTrObjectGroup& group);
    void CreatePhaseList();
    void StartPhaseExecution(Action onCompleted);
    void ExecuteCurrentPhase();
    void ReloadCurrentPhase() { ExecuteCurrentPhase(); }
    /// Drops the turn's phases and its playback, wherever they stand.
    void Cancel();

private:
    void ExecuteNextPhase();

    Ref<BattleProtoScriptExecutor> scriptExecutor;
    Asset<ScenarioScript> bossBattleScenarioScript;

    BattleProtoModel& model = BattleProtoModel::Instance();
    Action onAllPhasesCompleted;
    CameraFocusTrObjectGroup focusTrObjectGroup;
};

} // namespace BattleProto
