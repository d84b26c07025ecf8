#pragma once

#include "harness/SteppedEngine.h"
#include "playtest/campaign/Party.h"

namespace Playtest {

/// What it took to clear one quest.
struct QuestLog {
    int questId = 0;
    int attempts = 0;
    /// Earlier quests played again for their drops.
    int replays = 0;
    /// Of the last attempt.
    int turns = 0;
    bool isCleared = false;
    /// As it set out for the last attempt.
    Party party;
};

/// Plays a new save through the game's own rules. It watches no video, takes no timed bonus, and has only what it wins.
class Player {
public:
    /// A quest that needs more replays of earlier ones than this is a dead end.
    static constexpr int maxReplays = 3;

    explicit Player(uint64_t seed);

    /// Plays the Easy story quests as they open, until none is left or one is a dead end.
    std::vector<QuestLog> PlayEasyStory();

private:
    QuestLog Clear(int questId, int previousQuestId);
    bool Fight(int questId, const Sorvanta::BattleSimulation& simulation);
    /// Claims, draws, trades and levels.
    void Spend();
    void Wait(float seconds);

    Harness::SteppedEngine engine;
};

} // namespace Playtest
