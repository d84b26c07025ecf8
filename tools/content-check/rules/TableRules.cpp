/*
 * Loads and installs the master tables, runs the table checks on them, and holds here the checks
 * for repeated keys and for rows that the code names by constant. CheckTables comes before
 * whatever reads Tables() or Masters(), because it puts the data there. The fixed-row checks all
 * end in ExpectFixedRow, which takes a null row as a missing one, so each caller only has to find
 * its row or pass null.
 */
#include "content-check/rules/Rules.h"
#include "core/define/Define.h"

namespace Sorvanta::ContentCheck {
namespace {

using namespace Excel;

// IdsUpTo turns this into the ids 1, 2, 3 and 4, and each needs a released row.
constexpr int lastFixedCharaId = 4;
constexpr int lastFixedSupportCharaId = 3;

// The fold over the comma calls CheckUnique for one table after another, in argument order. The
// tables may differ in type as long as each row type has an id.
template <class... Table>
void CheckUniqueIds(Report& report, const Table&... tables)
{
    (CheckUnique(report, tables, "id", &Table::Param::id), ...);
}

template <class Table>
void ExpectFixedRow(Report& report, const typename Table::Param* row, std::string_view key)
{
    // The null test stands first because IsRowShown takes the row itself. A row that is absent and
    // one that is not released give the same finding.
    report.ExpectOfTable(row && IsRowShown(*row, false), Table::tableName,
                         fmt::format("the code counts on a released row with {}", key));
}

// The finder is passed as a pointer to a member of MasterDataManager, so one loop serves each
// table that is looked up by a single int.
template <class Table>
void ExpectFixedIds(Report& report, const typename Table::Param* (MasterDataManager::*find)(int) const,
                    const std::vector<int>& ids)
{
    for (int id : ids)
        ExpectFixedRow<Table>(report, (Masters().*find)(id), fmt::format("id {}", id));
}

std::vector<int> IdsUpTo(int last)
{
    std::vector<int> ids(last);
    // Counts from 1, so a last id of 3 gives 1, 2, 3.
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

void CheckFixedItems(Report& report)
{
    using namespace Define;
    // An item is found by its type and id together, so both stand in each pair and in the finding.
    const std::pair<ItemType, int> items[] = {{HEADER_DISPLAY_ITEM_TYPE, HEADER_DISPLAY_ITEM_ID},
                                              {SPELL_CONVERT_ITEM_TYPE, SPELL_CONVERT_ITEM_ID},
                                              {SKIPTICKET_ITEM_TYPE, SKIPTICKET_ITEM_ID},
                                              {ItemType::Lvup, COMMON_LVUP_ITEM_ID},
                                              {ItemType::Revive, COMMON_REVIVE_ITEM_ID},
                                              {ItemType::Sorcery, SORCERY_HP_ITEM_ID},
                                              {ItemType::Sorcery, SORCERY_MP_ITEM_ID},
                                              {ItemType::Sorcery, SORCERY_POWER_ITEM_ID},
                                              {ItemType::Sorcery, SORCERY_SPEED_ITEM_ID}};
    for (const auto& [type, id] : items) {
        ExpectFixedRow<ItemMaster>(report, Masters().GetItemById(type, id),
                                   fmt::format("type {} and id {}", ToInt(type), id));
    }
}

/// The sample scenes and the prototype battle name these two models.
void CheckFixedEnemyImages(Report& report)
{
    for (const auto& [imageId, name] : {std::pair(1001, "DarkGhost1"), std::pair(1003, "DarkGhost2")}) {
        const auto* row = Masters().GetEnemyResourceById(imageId);
        // A row with the right imageId but another resourceName is passed on as null, and is
        // reported just like a missing row.
        ExpectFixedRow<EnemyResourceMaster>(report, row && row->resourceName == name ? row : nullptr,
                                            fmt::format("imageId {} and resourceName {}", imageId, name));
    }
}

} // namespace

bool CheckTables(Report& report)
{
    MasterTables tables;
    bool isLoaded = true;
    // The &= does not short-circuit, so every table is loaded even after one has failed, and a
    // single run reports all the load errors.
    tables.ForEach([&](auto& table) { isLoaded &= report.Load(table); });
    // Nothing is installed and no check runs unless all tables loaded; otherwise a reference into
    // a failed table would look like a missing row.
    if (!isLoaded)
        return false;
    // Unreleased rows are made available so that the lookups of the checks can find them too. A
    // check that needs a released row asks IsRowShown for it.
    MasterDataManager::Install(std::move(tables)).SetUnReleasedDataAvailable(true);
    for (auto check : {CheckKeys, CheckFixedRows, CheckCards, CheckCharacters, CheckEnemies, CheckQuests, CheckShops,
                       CheckAchievements, CheckHome})
        check(report);
    return true;
}

void CheckKeys(Report& report)
{
    const MasterTables& all = Tables();
    CheckUniqueIds(report, all.battleCharaMaster, all.spellcardMaster, all.supportCharaMaster, all.questManageMaster,
                   all.questMaster, all.enemyMaster, all.enemyWaveMaster, all.bgmMaster, all.gachaGroupMaster,
                   all.gachaRarityMaster, all.gachaMaster, all.gachaRewardMaster, all.exchangeGroupMaster,
                   all.exchangeMaster, all.achievementMaster, all.helpMaster, all.homeRewardMaster,
                   all.homeMessageMaster, all.cameraWorkResourceMaster, all.battleEffectResourceMaster,
                   all.homeFieldMaster);
    CheckUnique(report, all.enemyResourceMaster, "imageId", &EnemyResourceMaster::Param::imageId);
    // The key is the pair, so items of two types may share an id, while two rows with the same
    // type and id are reported.
    CheckUnique(report, all.itemMaster, "id", [](const auto& row) { return std::pair(row.type, row.id); });
    // The order within the pair counts: fire against water and water against fire would be two
    // different keys.
    CheckUnique(report, all.attributeCorrelationMaster, "receiverAttribute",
                [](const auto& row) { return std::pair(row.attackerAttribute, row.receiverAttribute); });
}

void CheckFixedRows(Report& report)
{
    using namespace Define;
    ExpectFixedIds<BattleCharaMaster>(report, &MasterDataManager::GetBattleCharaById, IdsUpTo(lastFixedCharaId));
    ExpectFixedIds<SupportCharaMaster>(report, &MasterDataManager::GetSupportCharaById,
                                       IdsUpTo(lastFixedSupportCharaId));
    ExpectFixedIds<QuestMaster>(report, &MasterDataManager::GetQuestById, {TUTORIAL_QUEST_ID, REQUEST_REVIEW_QUEST_ID});
    ExpectFixedIds<CameraWorkResourceMaster>(report, &MasterDataManager::GetCameraWorkById,
                                             {WIN_CAMERAWORK_ID, LOSE_CAMERAWORK_ID});
    ExpectFixedIds<BgmMaster>(report, &MasterDataManager::GetBgmById,
                              {BGM_TITLE_ID, BGM_MENU_ID, BGM_WIN_ID, BGM_LOSE_ID});

    const auto& quests = Tables().questMaster.param;
    // This searches by storyId and not by the quest's own id, and judges the first such quest in
    // table order. The end iterator must not be dereferenced, so it becomes null.
    const auto joining = std::ranges::find(quests, JOIN_BATTLECHARA1_STORYID, &QuestMaster::Param::storyId);
    ExpectFixedRow<QuestMaster>(report, joining == quests.end() ? nullptr : &*joining,
                                fmt::format("storyId {}", JOIN_BATTLECHARA1_STORYID));
    CheckFixedItems(report);
    CheckFixedEnemyImages(report);
}

} // namespace Sorvanta::ContentCheck
