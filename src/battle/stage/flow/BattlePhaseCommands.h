#pragma once

#include "battle/rules/BattleLogicExecutor.h"
#include "battle/stage/flow/BattlePhaseCommandBase.h"

namespace Sorvanta {

class BattleScriptExecutor;

/// Puts the wave's enemies on the field; those of the last wave after the boss banner.
class BattleCreateEnemyPhaseCommand : public BattlePhaseCommand<BattlePhaseType::CreateEnemy> {
    void ExecutePhase() override;
    void GenerateEnemies();
};

/// The opening camera move and banner.
class BattleStartPhaseCommand : public BattlePhaseCommand<BattlePhaseType::BattleStart> {
public:
    void Skip() override { Finish(); }

private:
    void ExecutePhase() override;
};

/// Deals the hands and shows the header; at a wave's start also the wave's banner.
class BattleTurnStartPhaseCommand : public BattlePhaseCommand<BattlePhaseType::TurnStart> {
public:
    explicit BattleTurnStartPhaseCommand(bool isWaveStart) : isWaveStart(isWaveStart) {}
    void Skip() override { Finish(); }

private:
    void ExecutePhase() override;
    void GreetWave();

    bool isWaveStart;
};

enum class LogicCalcType { EnemyAction = 0, All = 1 };

/// Lets the rules plan the enemies, or resolve the whole turn.
class BattleLogicCalcPhaseCommand : public BattlePhaseCommand<BattlePhaseType::BattleLogicCalc> {
public:
    explicit BattleLogicCalcPhaseCommand(LogicCalcType calcType) : calcType(calcType) {}

private:
    void ExecutePhase() override;

    LogicCalcType calcType;
    BattleLogicExecutor logicExecutor;
};

/// Warns of the enemies that plan a dangerous spell.
class BattleEnemyActionDecidedPhaseCommand : public BattlePhaseCommand<BattlePhaseType::EnemyActionDecided> {
    void ExecutePhase() override;
};

/// Plays the resolved turn back.
class BattleScriptExecutionPhaseCommand : public BattlePhaseCommand<BattlePhaseType::BattleScriptExecution> {
public:
    explicit BattleScriptExecutionPhaseCommand(Ref<BattleScriptExecutor> scriptExecutor)
        : scriptExecutor(std::move(scriptExecutor))
    {
    }

private:
    void ExecutePhase() override;

    Ref<BattleScriptExecutor> scriptExecutor;
};

/// Goes on to the next turn or wave. When the battle is over it settles, saves and plays the result instead.
class BattleTurnEndPhaseCommand : public BattlePhaseCommand<BattlePhaseType::TurnEnd> {
public:
    explicit BattleTurnEndPhaseCommand(Ref<BattleScriptExecutor> scriptExecutor)
        : scriptExecutor(std::move(scriptExecutor))
    {
    }

private:
    void ExecutePhase() override;
    void StartResultScript(bool isWin);

    Ref<BattleScriptExecutor> scriptExecutor;
};

// No turn queues these two, and they never complete.
class BattlePlayerActionTargetSelectPhaseCommand
    : public BattlePhaseCommand<BattlePhaseType::PlayerActionTargetSelect> {
    void ExecutePhase() override {}
};

class BattleScenarioPhaseCommand : public BattlePhaseCommand<BattlePhaseType::Scenario> {
    void ExecutePhase() override {}
};

} // namespace Sorvanta
