#pragma once

#include "core/story/ScenarioScript.h"
#include "devtools/prototype/BattleProtoScriptExecutor.h"

// The phases that ask nothing of the player.
namespace BattleProto {

/// The opening banner. No turn includes it.
class BattleProtoBattleStartPhaseCommand : public BattleProtoPhaseCommand<BattleProtoPhaseType::BattleStart> {
public:
    void Skip() override { Complete(); }

private:
    void ExecutePhase() override;
};

/// Shows the header, and the banner of a new wave.
class BattleProtoTurnStartPhaseCommand : public BattleProtoPhaseCommand<BattleProtoPhaseType::TurnStart> {
public:
    explicit BattleProtoTurnStartPhaseCommand(bool isWaveStart) : isWaveStart(isWaveStart) {}

    void Skip() override { Complete(); }

private:
    void ExecutePhase() override;

    bool isWaveStart;
};

/// Calls on the rules, for the enemies' plans or for the whole turn.
class BattleProtoBattleLogicCalculationPhaseCommand
    : public BattleProtoPhaseCommand<BattleProtoPhaseType::BattleLogicCalculation> {
public:
    enum class BattleLogicCalculationType { EnemyAction = 0, All = 1 };

    BattleProtoBattleLogicCalculationPhaseCommand(BattleLogicCalculationType calculationType,
                                                  Ref<BattleProtoScriptExecutor> scriptExecutor)
        : calculationType(calculationType), scriptExecutor(std::move(scriptExecutor))
    {
    }

private:
    void ExecutePhase() override;

    BattleLogicCalculationType calculationType;
    Ref<BattleProtoScriptExecutor> scriptExecutor;
};

/// Warns of the enemies who are about to hit several party members.
class BattleProtoEnemyActionDecidedPhaseCommand
    : public BattleProtoPhaseCommand<BattleProtoPhaseType::EnemyActionDecided> {
public:
    explicit BattleProtoEnemyActionDecidedPhaseCommand(CameraFocusTrObjectGroup group)
        : focusTrObjectGroup(std::move(group))
    {
    }

private:
    void ExecutePhase() override;

    CameraFocusTrObjectGroup focusTrObjectGroup;
};

/// Plays the turn back.
class BattleProtoBattleDirectionPhaseCommand : public BattleProtoPhaseCommand<BattleProtoPhaseType::BattleDirection> {
public:
    explicit BattleProtoBattleDirectionPhaseCommand(Ref<BattleProtoScriptExecutor> scriptExecutor)
        : scriptExecutor(std::move(scriptExecutor))
    {
    }

private:
    void ExecutePhase() override;

    Ref<BattleProtoScriptExecutor> scriptExecutor;
};

/// Leads to the next turn, the next wave or a result.
class BattleProtoTurnEndPhaseCommand : public BattleProtoPhaseCommand<BattleProtoPhaseType::TurnEnd> {
public:
    BattleProtoTurnEndPhaseCommand(CameraFocusTrObjectGroup group, Ref<BattleProtoScriptExecutor> scriptExecutor)
        : focusTrObjectGroup(std::move(group)), scriptExecutor(std::move(scriptExecutor))
    {
    }

private:
    void ExecutePhase() override;
    void AnnounceNextWave();
    void StartNextWave();
    void StartResult(bool isWin);

    CameraFocusTrObjectGroup focusTrObjectGroup;
    Ref<BattleProtoScriptExecutor> scriptExecutor;
};

/// Plays a story.
class BattleProtoScenarioPhaseCommand : public BattleProtoPhaseCommand<BattleProtoPhaseType::Scenario> {
public:
    explicit BattleProtoScenarioPhaseCommand(Asset<ScenarioScript> scenarioScript)
        : scenarioScript(std::move(scenarioScript))
    {
    }

private:
    void ExecutePhase() override;

    Asset<ScenarioScript> scenarioScript;
};

} // namespace BattleProto
