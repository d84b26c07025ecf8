/*
 * Loads each story script and the pictures of the characters it names, then holds the story
 * catalogue against the code and the quest table. CheckStories drives both halves, and the set of
 * ids it gathers from the catalogue answers the tutorial check and the quest check. The quest
 * check reads the master tables, so CheckTables has to have installed them first.
 */
#include "content-check/rules/KeyedAssets.h"
#include "content-check/rules/Rules.h"
#include "core/define/Define.h"
#include "core/story/QuestScenarioInfo.h"
#include "platform/assets/AssetFiles.h"

namespace Sorvanta::ContentCheck {
namespace {

constexpr std::string_view cataloguePath = "resources/QuestScenarioInfo.xml";

template <class Loader>
void CheckPictures(Report& report, const std::string& path, const Loader& loader, const std::vector<int>& ids)
{
    // Loading is itself the test: the loader turns the id into a resource name, and a failed load
    // gives the reason to report.
    for (int id : ids) {
        if (const auto picture = LoadThrough(loader, loader.GetSpecificResourceNameById(id)); !picture)
            report.Add(fmt::format("{}: id {} has no picture: {}", path, id, picture.Reason()));
    }
}

void CheckScript(Report& report, const std::string& path)
{
    const Result<Asset<ScenarioScript>> script = ScenarioScript::Load(path);
    // A script that fails to load has no ids to follow, so its load error is reported alone.
    if (!script)
        return report.Add(script.Reason());
    CheckPictures(report, path, Loaders().menuCharaSpriteLoader, (*script)->BattleCharaIds());
    CheckPictures(report, path, Loaders().supportCharaLoader, (*script)->SupportCharaIds());
    CheckPictures(report, path, Loaders().scenarioNpcSpriteLoader, (*script)->NpcCharaIds());
}

} // namespace

void CheckStories(Report& report)
{
    for (const std::string& path : AssetFiles::List("stories", ".xml"))
        CheckScript(report, path);

    std::set<int> ids;
    for (const QuestScenario& entry : QuestScenarioInfo::Instance().questScenarios) {
        // The second part of insert's result is false for an id already in the set, so an id
        // listed three times is reported twice.
        if (!ids.insert(entry.scenarioId).second)
            report.Add(fmt::format("{}: story {} is listed twice", cataloguePath, entry.scenarioId));
    }
    if (!ids.contains(Define::TUTORIAL_SCENARIO_ID))
        report.Add(fmt::format("{}: the code counts on story {}", cataloguePath, Define::TUTORIAL_SCENARIO_ID));
    CheckRows(report, Tables().questMaster, [&](const auto& quest, const RowCheck& check) {
        // A storyId of 0 means that the quest has no story, and passes.
        check.Expect(quest.storyId == 0 || ids.contains(quest.storyId), "storyId", "the catalogue has no such story");
    });
}

} // namespace Sorvanta::ContentCheck
