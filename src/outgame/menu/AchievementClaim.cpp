/*
 * Pays out an achievement's reward through GameManager, adding the item and then marking the
 * achievement by its id, and tells the caller whether there is anything to save.
 */
#include "outgame/menu/AchievementClaim.h"

#include "core/state/GameManager.h"

namespace Sorvanta {

bool ClaimAchievementReward(const AchievementData& achievement)
{
    if (!achievement.IsAchievedButNotObtained())
        return false;
    GameManager& game = GameManager::Instance();
    const ItemData reward = achievement.RewardItem();
    game.AddItem(reward, reward.quantity);
    game.SetAchievementRewardObtained(achievement.Id());
    return true;
}

} // namespace Sorvanta
