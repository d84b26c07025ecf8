#pragma once

#include "content/master/QuestTables.h"
#include "content/records/ItemData.h"

#include <string>

namespace Sorvanta {

/// One achievement and the player's standing in it.
class AchievementData {
public:
    AchievementData() = default;
    explicit AchievementData(int id);

    /// The title with its subject and target filled in; empty when the subject has no row.
    std::string name;

    /// Null without a released row.
    const Excel::AchievementMaster::Param* Master() const { return master; }
    int Id() const;
    AchievementConditionType ConditionType() const;
    int RequiredCount() const;
    ItemData RewardItem() const;

    /// Asks the game state again whether the achievement has been met.
    void Refresh();
    /// As of the last `Refresh`.
    bool IsAchieved() const { return isAchieved; }
    /// Every copy of an achieved record sees the reward taken at once, so that it cannot be claimed twice.
    bool IsObtained() const;
    bool IsAchievedButNotObtained() const { return IsAchieved() && !IsObtained(); }

    /// Whether it is offered: its trigger has been met and its character is owned, where it names them.
    bool IsValid() const;
    bool IsCurrentCountDisplayable() const;
    /// The figure that `RequiredCount` is the target of.
    int CurrentCount() const;

private:
    const Excel::AchievementMaster::Param* master = nullptr;
    bool isAchieved = false;
};

} // namespace Sorvanta
