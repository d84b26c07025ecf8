/*
 * Checks areas, quests and achievements, mostly by following the ids in their cells to other
 * tables. CheckQuests goes over the areas first and then over the quests once for each group of
 * rules, while CheckAchievements makes one pass. Areas and achievements share the walk along their
 * triggers, and quests and achievements share CheckReward. The tables must be loaded, since rows
 * are looked up through Masters().
 */
#include "content-check/rules/Rules.h"
#include "core/define/Define.h"

namespace Sorvanta::ContentCheck {
namespace {

using Area = Excel::QuestManageMaster::Param;
using Quest = Excel::QuestMaster::Param;
using Achievement = Excel::AchievementMaster::Param;

/// Whether following `triggerId` from the row never ends.
template <class Row>
bool HasTriggerCycle(const Row& start, const Row* (MasterDataManager::*find)(int) const)
{
    // The walk stops at a trigger of 0 or at an id without a row, and an id met twice proves a
    // cycle. With 5 leading to 7 and 7 to 5, the second 5 fails to insert. A row 3 that leads to 5
    // is blamed as well, though it is not part of the loop.
    std::set<int> visited;
    for (const Row* row = &start; row; row = row->triggerId == 0 ? nullptr : (Masters().*find)(row->triggerId)) {
        if (!visited.insert(row->id).second)
            return true;
    }
    return false;
}

template <class Row>
void CheckTrigger(const Row& row, const RowCheck& check, const Row* (MasterDataManager::*find)(int) const)
{
    // The finder also runs for a trigger of 0, but ExpectRowOrNone ignores its result then.
    check.ExpectRowOrNone("triggerId", row.triggerId, (Masters().*find)(row.triggerId));
    check.Expect(!HasTriggerCycle(row, find), "triggerId", "the triggers form a cycle");
}

void CheckArea(const Area& area, const RowCheck& check)
{
    check.Expect(area.questType != QuestType::None, "questType", "no list shows this type");
    check.Expect(area.difficulty != DifficultyType::None, "difficulty", "no list shows this difficulty");
    // The number advances over empty slots too, so that a bad third id is blamed on questId3 even
    // when the second is 0.
    for (size_t number = 1; int id : area.QuestIds())
        check.ExpectRowOrNone(Numbered("questId", number++), id, Masters().GetQuestById(id));
    // Slots hold 0 when empty, so a largest id above 0 means that at least one is filled.
    check.Expect(std::ranges::max(area.QuestIds()) > 0, "questId1", "the area has no quest");
    CheckTrigger(area, check, &MasterDataManager::GetQuestManageById);
}

void CheckPlace(const Quest& quest, const RowCheck& check)
{
    // Counts slots rather than areas: a quest listed twice in one area gives 2 and is refused, as
    // is one that no area lists.
    ptrdiff_t listings = 0;
    for (const Area& area : Tables().questManageMaster.param)
        listings += std::ranges::count(area.QuestIds(), quest.id);
    check.Expect(listings == 1, "id", fmt::format("the areas list the quest {} times, not once", listings));
    check.Expect(quest.environment != EnvironmentType::None, "environment", "the quest has no environment");
    check.ExpectRow("battleBgmId", quest.battleBgmId, Masters().GetBgmById(quest.battleBgmId));
}

void CheckWaves(const Quest& quest, const RowCheck& check)
{
    for (size_t number = 1; int id : quest.WaveIds())
        check.ExpectRowOrNone(Numbered("npcid", number++), id, Masters().GetEnemyWaveById(id));
    check.Expect(std::ranges::max(quest.WaveIds()) > 0, "npcid1", "the quest has no wave");
}

/// `columns` names the reward's cells, with "{}" in place of "Id" or "Quantity".
void CheckReward(const RowCheck& check, std::string_view columns, ItemType type, int id, int quantity)
{
    // The placeholder may stand inside the name: "dropItem{}2" gives dropItemId2 and
    // dropItemQuantity2. The pattern is a parameter, which is why fmt needs runtime here.
    check.ExpectItem(fmt::format(fmt::runtime(columns), "Id"), type, id);
    check.ExpectAtLeast(fmt::format(fmt::runtime(columns), "Quantity"), quantity, 1);
}

void CheckRewards(const Quest& quest, const RowCheck& check)
{
    // A drop without an id is left out as a whole, so its type, quantity and rate are not looked
    // at. The mission rewards below have no such exception.
    if (quest.dropItemId > 0)
        CheckReward(check, "dropItem{}", quest.dropItemType, quest.dropItemId, quest.dropItemQuantity);
    if (quest.dropItemId2 > 0) {
        CheckReward(check, "dropItem{}2", quest.dropItemType2, quest.dropItemId2, quest.dropItemQuantity2);
        check.ExpectWithin("dropItemRate2", quest.dropItemRate2, 1, Define::RATE_UNIT);
    }
    if (quest.dropRareItemId > 0) {
        CheckReward(check, "dropRareItem{}", quest.dropRareItemType, quest.dropRareItemId, quest.dropRareItemQuantity);
        check.ExpectWithin("dropRareItemRate", quest.dropRareItemRate, 1, Define::RATE_UNIT);
    }
    check.Expect(quest.missionId1 != QuestMissionType::None, "missionId1", "this mission can never be met");
    check.Expect(quest.missionId2 != QuestMissionType::None, "missionId2", "this mission can never be met");
    CheckReward(check, "missionItem{}1", quest.missionItemType1, quest.missionItemId1, quest.missionItemQuantity1);
    CheckReward(check, "missionItem{}2", quest.missionItemType2, quest.missionItemId2, quest.missionItemQuantity2);
}

void CheckLevelAchievement(const Achievement& row, const RowCheck& check)
{
    check.ExpectRow("subCondition", row.subCondition, Masters().GetBattleCharaById(row.subCondition));
    check.ExpectWithin("requiredCount", row.requiredCount, 2,
                       Define::GetTotalLv(Define::MAX_LV, Define::MAX_REVIVE_COUNT));
    const bool hasFigures = row.name.find("{1}") != std::string::npos || row.name.find("{2}") != std::string::npos;
    // If MAX_LV were 100, a target of 200 would leave a remainder of 0 and be refused in a name
    // with {1} or {2}, while 199 would pass. A name without them may use either.
    check.Expect(row.requiredCount % Define::MAX_LV != 0 || !hasFigures, "name",
                 "{1} and {2} would show this target as level 0 of the next revival");
}

void CheckAchievement(const Achievement& row, const RowCheck& check)
{
    CheckTrigger(row, check, &MasterDataManager::GetAchievementById);
    CheckReward(check, "rewardItem{}", row.rewardItemType, row.rewardItemId, row.rewardItemQuantity);
    check.ExpectRowOrNone("battleCharaId", row.battleCharaId, Masters().GetBattleCharaById(row.battleCharaId));
    // The type decides what subCondition refers to: a character for a level, a quest for a clear.
    // A type without a case is always blamed, so a new one needs its rule here.
    switch (row.achievementType) {
    case AchievementConditionType::BattleCharaLv: CheckLevelAchievement(row, check); break;
    case AchievementConditionType::QuestClear:
        check.ExpectRow("subCondition", row.subCondition, Masters().GetQuestById(row.subCondition));
        break;
    case AchievementConditionType::QuestTryCount: check.ExpectAtLeast("requiredCount", row.requiredCount, 1); break;
    default: check.Expect(false, "achievementType", "nothing counts this kind");
    }
}

} // namespace

void CheckQuests(Report& report)
{
    CheckRows(report, Tables().questManageMaster, CheckArea);
    // The list compiles only while the three functions have the same signature. The problems come
    // out group by group, not quest by quest.
    for (auto check : {CheckPlace, CheckWaves, CheckRewards})
        CheckRows(report, Tables().questMaster, check);
}

void CheckAchievements(Report& report)
{
    CheckRows(report, Tables().achievementMaster, CheckAchievement);
}

} // namespace Sorvanta::ContentCheck
