#pragma once

#include "battle/rules/BattleModel.h"

namespace Sorvanta {

/// Which of a quest's drops one run has won.
struct WonDrops {
    bool first = false;
    bool second = false;
    bool rare = false;
};

/// Grants the quest's first drop, and the other two if their rolls succeed.
WonDrops GrantDrops(const QuestData& quest);

/// Whether the battle, which has been won, meets the mission's condition.
bool CheckQuestMissionCleared(const BattleModel& model, const QuestMissionData& mission);

/// Writes the end of the model's battle into the game state: the try and its achievements, and on a win the drops,
/// the first-time mission rewards and the quest's progress. The caller saves.
void SettleBattle(bool isWin);

} // namespace Sorvanta
