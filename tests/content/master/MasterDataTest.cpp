#include "content/master/MasterDataManager.h"
#include "content/master/TableLoader.h"
#include "harness/LogWatch.h"
#include "harness/TemporaryFolder.h"
#include "platform/assets/AssetFiles.h"
#include "platform/base/Singletons.h"

#include <gtest/gtest.h>

namespace Sorvanta {
namespace {

using CommonLibrary::ItemType;

class MasterDataTest : public testing::Test {
protected:
    ~MasterDataTest() override { Platform::Singletons::Reset(); }

    Platform::Result<Excel::HelpMaster> LoadHelp(std::string_view text, std::vector<int>* lines = nullptr)
    {
        folder.Write("tables/HelpMaster.tsv", text);
        Platform::AssetFiles::Overlay(folder.Path());
        return LoadTable<Excel::HelpMaster>(lines);
    }

    Harness::TemporaryFolder folder;
    MasterTables tables;
};

TEST_F(MasterDataTest, LoadsEveryShippedTable)
{
    const Harness::LogWatch log;
    LoadMasterTables().ForEach([](const auto& table) { EXPECT_FALSE(table.param.empty()) << table.tableName; });
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(LoadTable<Excel::LocalizationData>().Reason(), "");
}

TEST_F(MasterDataTest, ReadsATableAsASpreadsheetWritesIt)
{
    std::vector<int> lines;
    const auto table =
        LoadHelp("\xEF\xBB\xBFid\ttype\ttitle\tcontents\r\n# note\r\n7\t2\t灯り\tone\\ntwo\r\n\r\n8\t\t\t\r\n", &lines);
    ASSERT_TRUE(table) << table.Reason();
    ASSERT_EQ(lines, (std::vector{3, 5}));
    EXPECT_EQ(table->param[0].type, HelpType::SpellDeck);
    EXPECT_EQ(table->param[0].contents, "one\ntwo");
    EXPECT_EQ(table->param[1].type, HelpType::None);
}

TEST_F(MasterDataTest, BlamesFileLineAndColumn)
{
    const std::string header = "id\ttype\ttitle\tcontents\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "1: the header is missing"},
        {"id\ttitle\ttype\tcontents\n", "1: column 2 (type)"},
        {"id\ttype\ttitle\n", "1: column 4 (contents)"},
        {header + "1\t1\ta\tb\nx\t1\ta\tb\n", "3: column 1 (id)"},
        {header + "4294967296\t1\ta\tb\n", "2: column 1 (id)"},
        {header + "1\t3\ta\tb\n", "2: column 2 (type)"},
        {header + "1\t1\ta\tb\tc\n", "2: column 5"},
    };
    for (const auto& [text, place] : cases) {
        const std::string reason = LoadHelp(text).Reason();
        EXPECT_TRUE(reason.starts_with("tables/HelpMaster.tsv:" + place)) << reason;
    }
}

TEST_F(MasterDataTest, FindsTheFirstShownRowAndFollowsTheSwitch)
{
    tables.gachaMaster.param = {{.id = 1, .groupId = 5, .isReleased = 2},
                                {.id = 2, .groupId = 6, .isReleased = 1},
                                {.id = 3, .groupId = 5, .isReleased = 1}};
    tables.itemMaster.param = {{.id = 1, .type = ItemType::Stone, .name = "hidden"},
                               {.id = 1, .type = ItemType::Lvup, .name = "other type", .isReleased = 1},
                               {.id = 1, .type = ItemType::Stone, .name = "first", .isReleased = 1},
                               {.id = 1, .type = ItemType::Stone, .name = "second", .isReleased = 1}};
    tables.questManageMaster.param = {{.id = 1, .questId1 = 9}, {.id = 2, .questId10 = 9, .isReleased = 1}};
    MasterDataManager master(tables);

    const auto draws = master.GetGachasByGroupId(5);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.begin()->id, 3);
    EXPECT_EQ(master.GetItemById(ItemType::Stone, 1)->name, "first");
    EXPECT_EQ(master.GetItemById(ItemType::Revive, 1), nullptr);
    EXPECT_EQ(master.GetQuestAreaIdFromQuestId(9), 2);
    EXPECT_EQ(master.GetQuestAreaIdFromQuestId(8), 0);

    master.SetUnReleasedDataAvailable(true);
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_EQ(master.GetItemById(ItemType::Stone, 1)->name, "hidden");
    EXPECT_EQ(master.GetQuestAreaIdFromQuestId(9), 1);
}

TEST_F(MasterDataTest, AnswersTheLookupsThatAreNotById)
{
    using enum BattleAttribute;
    tables.homeFieldMaster.param = {
        {.id = 1, .questAreaId = 2}, {.id = 2, .questAreaId = 4}, {.id = 3, .questAreaId = 2}};
    tables.attributeCorrelationMaster.param = {{Fire, Water, 999}, {Fire, Fire, 1000}, {Water, Fire, 1001}};
    tables.spellcardMaster.param = {
        {.id = 1, .rarity = 2, .scopeCategory = 3, .isReleased = 1},
        {.id = 2, .rarity = 2, .extype = BattleExType::AwakingSkill, .scopeCategory = 3, .isReleased = 1}};
    const MasterDataManager master(tables);

    EXPECT_EQ(master.GetHomeFieldByQuestAreaId(1), nullptr);
    EXPECT_EQ(master.GetHomeFieldByQuestAreaId(3)->id, 1);
    EXPECT_EQ(master.GetHomeFieldByQuestAreaId(4)->id, 2);
    EXPECT_EQ(master.GetExSpellCardByCharaId(3, 1)->id, 2);
    EXPECT_EQ(master.GetExSpellCardByCharaId(3, 0), nullptr);
    EXPECT_EQ(master.GetAttributeDamageRateFromAttribute(Fire, Water).element, BattleDamageElementType::Disadvantage);
    EXPECT_EQ(master.GetAttributeDamageRateFromAttribute(Fire, Fire).element, BattleDamageElementType::Normal);
    EXPECT_EQ(master.GetAttributeDamageRateFromAttribute(Water, Fire).element, BattleDamageElementType::Advantage);
    EXPECT_EQ(master.GetAttributeDamageRateFromAttribute(Wood, Fire).rate, 0);
}

} // namespace
} // namespace Sorvanta
