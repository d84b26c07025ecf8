#pragma once

#include "battle/rules/BattleLogicCharaData.h"
#include "battle/rules/BattleScript.h"

#include <memory>

namespace Sorvanta {

/// The kind of a phase of a turn. Nothing queues PlayerActionTargetSelect or Scenario.
NAMED_ENUM(BattlePhaseType, BattleStart = 0, CreateEnemy = 1, TurnStart = 2, BattleLogicCalc = 3,
           EnemyActionDecided = 4, PlayerActionSelect = 5, PlayerActionTargetSelect = 6, BattleScriptExecution = 7,
           TurnEnd = 8, Scenario = 9);

/// What the rules know of a phase. The stage's phase commands implement it.
class BattlePhase {
public:
    virtual ~BattlePhase() = default;
    virtual BattlePhaseType PhaseType() const = 0;
    /// The slot of the party member who chooses in a PlayerActionSelect phase.
    virtual int CharaIndex() const { return 0; }
};

/// The commands of one turn and the place reached among them.
template <class Command>
class BattleCommandQueue {
public:
    /// Appends a command made from the arguments. The reference holds until the next one is added.
    template <class... Arguments>
    Command& Add(Arguments&&... arguments)
    {
        return commandList.emplace_back(std::forward<Arguments>(arguments)...);
    }
    void Initialize() { Clear(); }
    void Clear()
    {
        commandList.clear();
        currentIndex = 0;
    }
    /// The index may come to stand one past the last command.
    void MoveToNext() { currentIndex = std::min(currentIndex + 1, Count()); }

    const std::vector<Command>& CommandList() const { return commandList; }
    Command& At(int index) { return commandList.at(index); }
    int Count() const { return static_cast<int>(commandList.size()); }
    int CurrentIndex() const { return currentIndex; }
    bool HasCurrent() const { return currentIndex < Count(); }
    const Command& CurrentCommand() const { return commandList.at(currentIndex); }
    /// Whether a command follows the current one.
    bool HasMore() const { return currentIndex < Count() - 1; }

protected:
    std::vector<Command> commandList;
    int currentIndex = 0;
};

/// The playback steps of a turn.
using BattleModelScriptInfo = BattleCommandQueue<BattleScriptRecord>;

/// The phases of a turn. They are shared, since the last one's completion clears the queue while it runs.
class BattleModelPhaseInfo : public BattleCommandQueue<std::shared_ptr<BattlePhase>> {
public:
    BattlePhaseType CurrentType() const { return CurrentCommand()->PhaseType(); }
    bool IsPlayerActionSelectPhase() const
    {
        return HasCurrent() && CurrentType() == BattlePhaseType::PlayerActionSelect;
    }
    /// Steps back to the previous party member's choice, passing over one who is down or missing.
    void BackToPrev(std::span<const BattleLogicCharaData> charaDataList)
    {
        const int slot = IsPlayerActionSelectPhase() ? CurrentCommand()->CharaIndex() : 0;
        if (slot <= 0)
            return;
        const bool isPreviousAlive = slot <= std::ssize(charaDataList) && charaDataList[slot - 1].IsAlive();
        currentIndex = std::max(currentIndex - (isPreviousAlive ? 1 : 2), 0);
    }
};

} // namespace Sorvanta
