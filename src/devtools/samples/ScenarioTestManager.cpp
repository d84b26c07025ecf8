/*
 * Fills a test screen with buttons that start stories. Two fixed buttons play the stories assigned
 * to the scene, and a row is instantiated for each entry of the quest catalogue. All of them run
 * an action made by the same helper, so they differ only in the script that it holds.
 */
#include "devtools/samples/ScenarioTestManager.h"

#include "core/story/QuestScenarioInfo.h"
#include "core/story/ScenarioManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sample {
namespace {

Action Player(Asset<ScenarioScript> script)
{
    // The action keeps its own handle to the script, so it stays usable after the loop in Start
    // has moved on to another entry.
    return [script = std::move(script)] { ScenarioManager::Instance().Play(script, {}); };
}

} // namespace

void ScenarioTestManager::Describe(Fields<ScenarioTestManager>& fields)
{
    fields.Require("sampleStoryButton", &ScenarioTestManager::sampleStoryButton);
    fields.Require("battleSampleStoryButton", &ScenarioTestManager::battleSampleStoryButton);
    fields.Require("questScenarioButtonHolderTr", &ScenarioTestManager::questScenarioButtonHolderTr);
    fields.Require("listItemTemplate", &ScenarioTestManager::listItemTemplate);
    fields.Require("sampleStory", &ScenarioTestManager::sampleStory);
    fields.Require("battleSampleStory", &ScenarioTestManager::battleSampleStory);
}

void ScenarioTestManager::Start()
{
    OnDialogClick(sampleStoryButton, Player(sampleStory));
    OnClick(battleSampleStoryButton, Player(battleSampleStory));
    for (const QuestScenario& entry : QuestScenarioInfo::Instance().questScenarios) {
        const Ref<DebugTool::BattleDebugQuestUI> row = listItemTemplate.Instantiate(questScenarioButtonHolderTr);
        row->SetUp(entry.name, std::to_string(entry.scenarioId));
        Listen(row->ButtonOnClickAsObservable(), Player(entry.script));
    }
}

} // namespace Sample
