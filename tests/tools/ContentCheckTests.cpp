/*
 * Damages the game's own assets, a cell or a file at a time, and expects the content check to name
 * the place. `Plant` rewrites one cell in the engine's overlay and returns where the row stands;
 * the tests then look for a problem that starts with that place and holds the expected words. The
 * first test runs the table rules with a new engine for each fault, while the second gathers its
 * faults in one engine and runs the whole check once. Further problems beside the expected ones do
 * not fail a test.
 */
#include "app/Game.h"
#include "app/dev/DevelopmentTools.h"
#include "content-check/rules/Rules.h"
#include "harness/SteppedEngine.h"
#include "platform/assets/AssetFiles.h"
#include "platform/base/Strings.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Sorvanta::ContentCheck {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// One cell of the game's own tables, made wrong.
struct Fault {
    std::string_view table;
    /// The row's first cell.
    std::string_view row;
    // The cell to change, which need not be the one that the problem names: `trigger4` set to 0 is
    // reported under `trigger1`.
    std::string_view column;
    std::string_view value;
    /// What the problem says after the row's file and line.
    std::string_view expected;
};

/// Overlays the table with the fault in it, and gives the place of the row as "file:line:".
std::string Plant(const Harness::SteppedEngine& engine, const Fault& fault)
{
    const std::string path = TablePath(fault.table);
    // Must outlive `lines` and `cells`, which are views into it.
    const std::string text = *AssetFiles::Read(path);
    std::vector<std::string_view> lines = Split(text, '\n');
    const auto header = Split(lines.front(), '\t');
    // Compares first cells only. If no row matches, `line` is the end and the `at` below throws
    // instead of reading past the table; an unknown column throws in the same way.
    const auto line = std::ranges::find(lines, fault.row, [](auto row) { return Split(row, '\t').front(); });
    auto cells = Split(lines.at(line - lines.begin()), '\t');
    cells.at(std::ranges::find(header, fault.column) - header.begin()) = fault.value;
    // Needs a name of its own because `lines` holds views: the joined row has to live until the
    // file is written.
    const std::string changed = fmt::format("{}", fmt::join(cells, "\t"));
    *line = changed;
    engine.WriteAsset(path, fmt::format("{}", fmt::join(lines, "\n")));
    return fmt::format("{}:{}:", path, line - lines.begin() + 1);
}

TEST(ContentCheck, NamesTheLineAndColumnOfAFaultyCell)
{
    // Cells are given as the table stores them, but a message may scale them: an effect value of
    // 7770 is reported as 777, and -250 as -25.
    const Fault faults[] = {
        {"SpellcardMaster", "1002", "id", "1001", "id: an earlier row has the same key"},
        {"SpellcardMaster", "1002", "attribute", "9", "attribute"},
        {"SpellcardMaster", "1002", "targetType", "1", "targetType: an attack aims"},
        {"SpellcardMaster", "1002", "effectValue", "7770", "description: it does not give the 777"},
        {"SpellcardMaster", "1003", "optionalEffectType1", "211", "optionalEffectType1: this effect has no rule"},
        {"SpellcardMaster", "1017", "optionalEffectValue1", "-250", "optionalEffectValue1: -25 is less than 1"},
        {"CharaInitialSpellMaster", "1", "spellId", "2002", "spellId: the card belongs to another character"},
        {"EnemyMaster", "1", "trigger4", "0", "trigger1: the enemy has no Normal trigger"},
        {"EnemyWaveMaster", "1", "enemyId2", "99999", "enemyId2: 99999 names no row"},
        {"QuestManageMaster", "1", "triggerId", "3", "triggerId: the triggers form a cycle"},
        {"QuestMaster", "2", "id", "777", "id: the areas list the quest 0 times"},
        {"QuestMaster", "2", "dropRareItemId", "6001", "dropRareItemId: 6001 is not released"},
        {"QuestMaster", "2", "missionId2", "0", "missionId2: this mission can never be met"},
        {"GachaRarityMaster", "22", "rarity", "1", "rarity: no reward of this rarity is open to all"},
        {"GachaRewardMaster", "1001", "rewardItemType", "1", "rewardItemType: the showcase"},
        {"ExchangeMaster", "1001", "srcItemQuantity", "0", "srcItemQuantity: 0 is less than 1"},
        {"AchievementMaster", "301", "achievementType", "2", "achievementType: nothing counts this kind"},
        {"AchievementMaster", "1001", "requiredCount", "200", "name: {1} and {2}"},
    };
    for (const Fault& fault : faults) {
        // A new engine for each fault, so that the rules judge one changed cell at a time.
        const Harness::SteppedEngine engine;
        const std::string place = Plant(engine, fault);
        Report report;
        CheckTables(report);
        EXPECT_THAT(report.Problems(), Contains(AllOf(StartsWith(place), HasSubstr(fault.expected))));
    }
}

TEST(ContentCheck, FindsFaultsInTheOtherAssets)
{
    const Harness::SteppedEngine engine;
    InstallGame();
    InstallDevelopmentTools();
    // These faults all stand in one engine at once. Three share CameraWorkResourceMaster, so each
    // `Plant` has to read back what the one before it wrote. It swaps one line for one line, so
    // the places noted earlier still hold.
    const Fault faults[] = {
        {"SupportCharaMaster", "1", "resourceName", "Nobody", "resourceName"},
        {"EnemyResourceMaster", "1001", "subId", "5", "subId: 5 is not from 0 to 4"},
        {"QuestMaster", "2", "storyId", "999", "storyId: the catalogue has no such story"},
        {"HomeFieldMaster", "2", "fieldId", "77", "fieldId"},
        {"HelpMaster", "1", "title", "\U0001F999", "title: the fonts have no U+1F999"},
        {"LocalizationData", "Message", "en", "Notice {0}", "en: its placeholders differ from jp's"},
        {"SpellcardMaster", "1002", "cameraWorkId", "201", "cameraWorkId: it is made for the other side"},
        {"CameraWorkResourceMaster", "1001", "resourceName", "HeroStrike", "one BattleResult action"},
        {"CameraWorkResourceMaster", "105", "resourceName", "EarlyDawn", "the stage shows round its cut-in's band"},
        {"CameraWorkResourceMaster", "123", "resourceName", "NoDusk", "the stage shows round its cut-in's band"},
    };
    std::vector<std::string> places;
    for (const Fault& fault : faults)
        places.push_back(Plant(engine, fault));
    // The one lifts its dusk before the band has shut; the other has none.
    engine.WriteAsset("cameraworks/EarlyDawn.xml", R"(<CameraWorkObject cameraWorkLength="2">
        <Action type="SkillCutInUI" at="0.2"/><Action type="CameraFilterColor" at="0.2" filterToColor="#000000"/>
        <Action type="CameraFilterColor" at="0.9" filterToColor="#00000000" duration="0.2"/></CameraWorkObject>)");
    engine.WriteAsset("cameraworks/NoDusk.xml", R"(<CameraWorkObject cameraWorkLength="2">
        <Action type="SupportCharaCutIn"/></CameraWorkObject>)");
    engine.WriteAsset("stories/Stray.xml",
                      R"(<ScenarioScript><SetNpcChara slot="1" id="77" name="?"/></ScenarioScript>)");
    engine.WriteAsset("templates/Unknown.xml", "<Object>\n<NoSuchComponent/></Object>");
    engine.WriteAsset("templates/Mute.xml",
                      R"(<Object><Text/><LocalizationHelper categoryAndKey="No.Such"/></Object>)");
    engine.WriteAsset("templates/Endless.xml",
                      R"(<Object><Animator><State name="Hide" duration="1" loop="true"/></Animator></Object>)");
    // The first 200 bytes still hold the PNG signature and header, so the damage lies in what
    // follows them.
    engine.WriteAsset("pictures/ui/Panel.png", AssetFiles::Read("pictures/ui/Panel.png")->substr(0, 200));
    // Only the four letters that open an Ogg page, with no page behind them.
    engine.WriteAsset("sounds/ui/Cancel.ogg", "OggS");

    const std::vector<std::string> problems = FindProblems();
    // `places` was filled in the order of `faults`, so one index serves both.
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_THAT(problems, Contains(AllOf(StartsWith(places[i]), HasSubstr(faults[i].expected))));
    EXPECT_THAT(problems, Contains(StartsWith("stories/Stray.xml: id 77 has no picture")));
    EXPECT_THAT(problems, Contains(StartsWith("pictures/ui/Panel.png: the picture is damaged")));
    EXPECT_THAT(problems, Contains(StartsWith("sounds/ui/Cancel.ogg: not a")));
    EXPECT_THAT(problems, Contains(StartsWith("templates/Unknown.xml:2:")));
    EXPECT_THAT(problems, Contains(StartsWith("templates/Mute.xml:1: the localization table")));
    EXPECT_THAT(problems, Contains(AllOf(StartsWith("templates/Endless.xml"), HasSubstr("\"Hide\", which loops"))));
}

} // namespace
} // namespace Sorvanta::ContentCheck
