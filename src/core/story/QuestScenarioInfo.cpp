/*
 * Loads the story catalogue once as a shared singleton and finds a story's script by its id.
 */
#include "core/story/QuestScenarioInfo.h"

#include "platform/assets/Assets.h"
#include "platform/base/Singletons.h"

namespace CommonLibrary {
namespace {

// Does the loading in its constructor, so that creating the singleton fills it. When loading
// fails, info keeps its default empty list and Instance() still returns a valid reference.
struct LoadedCatalogue {
    LoadedCatalogue()
    {
        if (const auto loaded = Assets::LoadResource<QuestScenarioInfo>("QuestScenarioInfo"))
            info = *loaded;
    }

    QuestScenarioInfo info;
};

} // namespace

void QuestScenario::Describe(Fields<QuestScenario>& fields)
{
    fields.Add("name", &QuestScenario::name);
    fields.Require("scenarioId", &QuestScenario::scenarioId);
    fields.Require("script", &QuestScenario::script);
}

void QuestScenarioInfo::Describe(Fields<QuestScenarioInfo>& fields)
{
    fields.Add("QuestScenario", &QuestScenarioInfo::questScenarios);
}

const QuestScenarioInfo& QuestScenarioInfo::Instance()
{
    return Singleton<LoadedCatalogue>().info;
}

// An unknown id gives a null script, so callers must test the result before using it.
Asset<ScenarioScript> QuestScenarioInfo::GetScenarioScriptById(int scenarioId) const
{
    const auto entry = std::ranges::find(questScenarios, scenarioId, &QuestScenario::scenarioId);
    return entry == questScenarios.end() ? nullptr : entry->script;
}

} // namespace CommonLibrary
