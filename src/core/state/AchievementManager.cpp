/*
 * Holds one record per achievement row and marks those whose condition a game event has just met.
 * The public checks supply a kind and a predicate; Check walks the list, records the hits in
 * GameManager, refreshes its own records and reports the hits together. What is achieved is kept
 * in GameManager, so a change made there by another way shows here only after a refresh.
 */
#include "core/state/AchievementManager.h"

#include "content/master/MasterDataManager.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

using AchievementRow = Excel::AchievementMaster::Param;

void AchievementManager::Initialize()
{
    achievementList.clear();
    for (const AchievementRow& row : MasterDataManager::Instance().AchievementMaster())
        achievementList.emplace_back(row.id);
}

void AchievementManager::RefreshAll()
{
    for (AchievementData& achievement : achievementList)
        achievement.Refresh();
}

std::vector<AchievementData> AchievementManager::ValidAchievements() const
{
    std::vector<AchievementData> valid;
    // A met achievement stays in this list until its reward is taken.
    std::ranges::copy_if(achievementList, std::back_inserter(valid),
                         [](const AchievementData& data) { return data.IsValid() && !data.IsObtained(); });
    return valid;
}

bool AchievementManager::HasAchievedNotObtainedAchievement() const
{
    return std::ranges::any_of(achievementList, &AchievementData::IsAchievedButNotObtained);
}

void AchievementManager::CheckBattleCharaLv(int charaId, int lv, int reviveCount)
{
    Check(AchievementConditionType::BattleCharaLv, [&](const AchievementRow& row) {
        return row.subCondition == charaId && Define::GetTotalLv(lv, reviveCount) >= row.requiredCount;
    });
}

void AchievementManager::CheckBeatEnemy(int imageId, int beatCount)
{
    // `beatCount` is the total so far, not an increment, for nothing is added up here.
    Check(AchievementConditionType::BeatEnemy,
          [&](const AchievementRow& row) { return row.subCondition == imageId && beatCount >= row.requiredCount; });
}

void AchievementManager::CheckQuestClear(int questId)
{
    Check(AchievementConditionType::QuestClear, [&](const AchievementRow& row) { return row.subCondition == questId; });
}

void AchievementManager::CheckQuestTry(int tryCount)
{
    Check(AchievementConditionType::QuestTryCount,
          [&](const AchievementRow& row) { return tryCount >= row.requiredCount; });
}

void AchievementManager::Check(AchievementConditionType kind, const std::function<bool(const AchievementRow&)>& isMet)
{
    std::vector<AchievementData> newlyMet;
    for (AchievementData& achievement : achievementList) {
        // Skipping what is already achieved keeps a repeated check from reporting it again. With
        // rows that require 10, 50 and 100, a count of 60 reports the first two together, and a
        // later 70 reports nothing.
        if (achievement.IsAchieved() || achievement.ConditionType() != kind || !isMet(*achievement.Master()))
            continue;
        // Recorded before the refresh, so that the copy handed to the listener already shows the
        // new state.
        GameManager::Instance().SetAchievementAchieved(achievement.Id());
        achievement.Refresh();
        newlyMet.push_back(achievement);
    }
    if (!newlyMet.empty())
        Call(onAchieved, newlyMet);
}

} // namespace Sorvanta
