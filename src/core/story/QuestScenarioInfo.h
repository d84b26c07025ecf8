#pragma once

#include "core/story/ScenarioScript.h"
#include "platform/data/Describe.h"

namespace CommonLibrary {

/// A story and the id that quests know it by.
struct QuestScenario {
    static void Describe(Fields<QuestScenario>& fields);

    /// A label for authors.
    std::string name;
    int scenarioId = 0;
    Asset<ScenarioScript> script;
};

/// The catalogue of stories.
struct QuestScenarioInfo {
    static void Describe(Fields<QuestScenarioInfo>& fields);

    /// Loaded on first use. A catalogue that cannot be loaded is logged and holds no story.
    static const QuestScenarioInfo& Instance();

    /// The first story with that id, or none.
    Asset<ScenarioScript> GetScenarioScriptById(int scenarioId) const;

    std::vector<QuestScenario> questScenarios;
};

} // namespace CommonLibrary
