/*
 * Records what the player has achieved and answers what that opens up: quests and areas,
 * achievements, scenarios, exchanges and music. The writers look for a record in the matching list
 * of `state` first and add one only when none is found, so repeated calls leave one record per
 * key. The quest queries join those records with the master tables each time they are asked, so an
 * unlock is worked out and not stored. Nothing here starts a save; a change lasts beyond the
 * session only once `SaveData` has run.
 */
#include "content/master/MasterDataManager.h"
#include "core/state/FindRecord.h"
#include "core/state/GameManager.h"

namespace CommonLibrary {

using namespace Sorvanta;

namespace {

// The answer for the home field while there is no progress at all.
constexpr int firstQuestAreaId = 1;
/// Progress in later areas leaves the home screen's field as it is.
constexpr int lastHomeFieldAreaId = 10;

// Both parts of the key must match, so the same type with subId 1 and subId 2 counts separately.
// The deduced list type lets the const reader and the incrementing writer share this search.
auto* FindCounter(auto& counters, AccumulateInfoType type, int subId)
{
    return FindRecord(counters, [&](const AccumulatedInfo& info) { return info.type == type && info.subId == subId; });
}

// Takes the list by value and trims that copy, so the player's own list stays whole.
std::vector<QuestProgressData> ProgressInArea(std::vector<QuestProgressData> progressList, int questAreaId)
{
    std::erase_if(progressList, [&](const QuestProgressData& progress) { return progress.questAreaId != questAreaId; });
    return progressList;
}

} // namespace

// Having a record is what counts as cleared for the unlock rules below; the two missions are
// extras. A repeat clear finds the old record and keeps its area id.
void GameManager::AddQuestProgressData(int questId, int questAreadId, bool isMission1Cleared, bool isMission2Cleared)
{
    QuestProgressData* progress = FindRecord(state.questProgressList, &QuestProgressData::id, questId);
    if (!progress)
        progress = &state.questProgressList.emplace_back(QuestProgressData{questId, questAreadId});
    // A false flag changes nothing, so replaying a quest without its mission does not take back an
    // earlier success.
    if (isMission1Cleared)
        progress->SetMission1Cleared();
    if (isMission2Cleared)
        progress->SetMission2Cleared();
}

// Hands out a copy, which stays valid when the list later grows and moves its records.
std::optional<QuestProgressData> GameManager::FindQuestProgress(int questId) const
{
    const QuestProgressData* progress = FindRecord(state.questProgressList, &QuestProgressData::id, questId);
    return progress ? std::optional(*progress) : std::nullopt;
}

std::vector<QuestAreaData> GameManager::GetUnlockedQuestAreas(QuestType questType, DifficultyType difficultyType) const
{
    std::vector<QuestAreaData> areas;
    for (const auto& row : MasterDataManager::Instance().QuestManageMaster()) {
        if (row.questType != questType || row.difficulty != difficultyType)
            continue;
        // An area without a trigger is open from the start. Otherwise triggerId names another
        // area, whose last quest must have a progress record.
        if (row.triggerId == 0 || FindQuestProgress(QuestAreaData(row.triggerId).LastQuestId()))
            areas.emplace_back(row, ProgressInArea(state.questProgressList, row.id));
    }
    return areas;
}

// Opens quests one step ahead of the player. With the ids 11, 12, 13 and only 11 cleared, the
// result is 11 and 12.
std::vector<QuestData> GameManager::GetUnlockedQuests(int questAreaId) const
{
    const std::vector<int> questIds = QuestAreaData(questAreaId).questIdList;
    const std::vector<QuestProgressData> cleared = ProgressInArea(state.questProgressList, questAreaId);
    const auto isCleared = [&](int questId) { return FindRecord(cleared, &QuestProgressData::id, questId) != nullptr; };

    std::vector<QuestData> quests;
    for (size_t i = 0; i < questIds.size(); ++i) {
        // The test for i == 0 must come first, because it keeps questIds[i - 1] from reading
        // before the list. A cleared quest stays open even if its predecessor has no record.
        const bool isOpen = i == 0 || isCleared(questIds[i]) || isCleared(questIds[i - 1]);
        // An id that the quest table does not hold is left out, yet it still stands as the
        // predecessor of the next one.
        if (isOpen && MasterDataManager::Instance().GetQuestById(questIds[i]))
            quests.emplace_back(questIds[i], FindQuestProgress(questIds[i]));
    }
    return quests;
}

// Picks the furthest area reached within the limit: progress in areas 3, 7 and 12 gives 7.
int GameManager::QuestAreaIdForHomeField() const
{
    int areaId = firstQuestAreaId;
    for (const QuestProgressData& progress : state.questProgressList) {
        if (progress.questAreaId <= lastHomeFieldAreaId)
            areaId = std::max(areaId, progress.questAreaId);
    }
    return areaId;
}

void GameManager::IncrementAccumulateCount(AccumulateInfoType type, int subId)
{
    if (AccumulatedInfo* counter = FindCounter(state.accumulatedInfoList, type, subId))
        counter->IncrementCount();
    else
        state.accumulatedInfoList.push_back({type, subId});
}

// A counter that was never raised has no record and reads as 0.
int GameManager::GetAccumulatedCount(AccumulateInfoType type, int subId) const
{
    const AccumulatedInfo* counter = FindCounter(state.accumulatedInfoList, type, subId);
    return counter ? counter->count : 0;
}

void GameManager::SetAchievementAchieved(int id)
{
    if (!FindRecord(state.achievedInfoList, &AchievedInfo::id, id))
        state.achievedInfoList.push_back({id});
}

// Does nothing for an achievement that has not been recorded as achieved, so
// `SetAchievementAchieved` has to come first.
void GameManager::SetAchievementRewardObtained(int id)
{
    if (AchievedInfo* info = FindRecord(state.achievedInfoList, &AchievedInfo::id, id))
        info->SetObtained();
}

std::vector<int> GameManager::AchievedAchievementIds() const
{
    const auto ids = state.achievedInfoList | std::views::transform(&AchievedInfo::id);
    return {ids.begin(), ids.end()};
}

void GameManager::AddScenarioReadData(int scenarioId)
{
    if (!HasScenarioRead(scenarioId))
        state.scenarioReadList.push_back({scenarioId});
}

bool GameManager::HasScenarioRead(int scenarioId) const
{
    return FindRecord(state.scenarioReadList, &ScenarioReadData::scenarioId, scenarioId) != nullptr;
}

// Adds to the earlier total: exchanging 2 and then 3 of the same id leaves one record.
void GameManager::AddExchangedCountData(int exchangeId, int count)
{
    if (auto* exchanged = FindRecord(state.exchangedCountDataList, &ExchangedCountData::exchangeId, exchangeId))
        exchanged->IncrementCount(count);
    else
        state.exchangedCountDataList.push_back({exchangeId, count});
}

void GameManager::AddBgmUnlockData(int bgmId)
{
    if (!IsBgmUnlocked(bgmId))
        state.bgmUnlockedList.push_back({bgmId});
}

bool GameManager::IsBgmUnlocked(int bgmId) const
{
    return FindRecord(state.bgmUnlockedList, &BgmUnlockedData::bgmId, bgmId) != nullptr;
}

} // namespace CommonLibrary
