#pragma once

#include "content/records/AchievementData.h"

namespace Sorvanta {

/// Grants the reward and marks it taken. False, with nothing changed, when the achievement is not met or its reward is
/// gone. The caller saves.
bool ClaimAchievementReward(const AchievementData& achievement);

} // namespace Sorvanta
