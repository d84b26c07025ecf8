#pragma once

#include "content/records/AchievementData.h"
#include "core/base/SingletonClass.h"

#include <functional>
#include <vector>

namespace Sorvanta {

/// Decides which achievements a level-up, a clear or a try has newly met. Its callers save afterwards.
class AchievementManager : public SingletonClass<AchievementManager> {
public:
    AchievementManager() { Initialize(); }

    /// Called once for each check that met something, with what it met in table order.
    std::function<void(const std::vector<AchievementData>&)> onAchieved;

    /// Builds one record for each released row.
    void Initialize();
    /// Catches up with achievements that were recorded without a check.
    void RefreshAll();

    /// Those on offer whose reward has not been taken.
    std::vector<AchievementData> ValidAchievements() const;
    bool HasAchievedNotObtainedAchievement() const;

    void CheckBattleCharaLv(int charaId, int lv, int reviveCount);
    void CheckBeatEnemy(int imageId, int beatCount);
    void CheckQuestClear(int questId);
    void CheckQuestTry(int tryCount);

private:
    void Check(AchievementConditionType kind, const std::function<bool(const Excel::AchievementMaster::Param&)>& isMet);

    std::vector<AchievementData> achievementList;
};

} // namespace Sorvanta
