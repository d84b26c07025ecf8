#pragma once

#include "core/story/ScenarioControllerGroup.h"

namespace CommonLibrary {

/// One row of a story that is being played.
class ScenarioCommandBase {
public:
    /// The command for a row, or none for a row of no known kind. The group must outlive it.
    static std::unique_ptr<ScenarioCommandBase> Create(const ScenarioCommandData& row,
                                                       const ScenarioControllerGroup& group);

    ScenarioCommandBase(ScenarioCommandData row, const ScenarioControllerGroup& group);
    virtual ~ScenarioCommandBase() = default;

    /// Calls back once, when the story may go on.
    void Execute(Action onDone);
    virtual void OnTapped() {}
    virtual void OnSkipped() {}

protected:
    virtual void ExecuteCommand() = 0;

    void Complete() { CallOnce(onCompleted); }
    ScenarioCharaController& Slot() const { return controllerGroup.GetCharaControllerBySlotId(command.param1); }

    const ScenarioCommandData command;
    const ScenarioControllerGroup& controllerGroup;

private:
    Action onCompleted;
};

} // namespace CommonLibrary
