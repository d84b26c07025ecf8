#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

/// Plays the battle model's script queue back, one step after another.
class BattleScriptExecutor : public Component {
public:
    void Initialize() {}
    /// Plays from the current step on, and calls back after the last; at once when there is none.
    Task StartScriptExecution(Action onAllScriptsCompleted);
    /// Replaces the queue by the one step that ends the battle.
    void CreateResultScriptList(bool isWin);
};

} // namespace Sorvanta
