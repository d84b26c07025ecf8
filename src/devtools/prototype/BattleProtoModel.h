#pragma once

#include "core/base/SingletonClass.h"
#include "devtools/prototype/BattleProtoMasters.h"

#include <span>

namespace BattleProto {

class BattleProtoPhaseCommandBase;
class BattleProtoScriptCommandBase;

/// `Normal` has endless waves. The party hits ten times as hard in `BossBattle`, which has a story before its second
/// wave, and in `WinBattle`, which ends with its first. In `LoseBattle` the enemies do.
NAMED_ENUM(BattleProtoPlayType, Normal = 1, BossBattle = 2, WinBattle = 3, LoseBattle = 4);

NAMED_ENUM(BattleProtoPhaseType, BattleStart = 0, TurnStart = 1, BattleLogicCalculation = 2, EnemyActionDecided = 3,
           PlayerActionSelect = 4, PlayerActionTargetSelect = 5, BattleDirection = 6, TurnEnd = 7, Scenario = 8);

/// A unit of either side. It starts full.
struct BattleProtoDataBase {
    BattleProtoDataBase(int id, int mhp, int msp) : id(id), mhp(mhp), msp(msp), hp(mhp), sp(msp) {}

    float HpRate() const { return static_cast<float>(hp) / static_cast<float>(mhp); }
    float SpRate() const { return static_cast<float>(sp) / static_cast<float>(msp); }
    bool IsAlive() const { return hp > 0 && sp > 0; }

    void Healed(int heal) { hp = std::clamp(hp + heal, 0, mhp); }
    void Damaged(int damage) { Healed(-damage); }
    void UseSp(int value) { sp = std::clamp(sp - value, 0, msp); }

    int id;
    int mhp;
    int msp;
    int hp;
    int sp;
};

struct BattleProtoCharaData : BattleProtoDataBase {
    explicit BattleProtoCharaData(const BattleProtoCharaMaster::CharaData& row)
        : BattleProtoDataBase(row.charaId, row.mhp, row.msp)
    {
    }
};

struct BattleProtoEnemyData : BattleProtoDataBase {
    explicit BattleProtoEnemyData(const BattleProtoEnemyMaster::EnemyData& row)
        : BattleProtoDataBase(row.enemyId, row.mhp, row.msp)
    {
    }
};

/// The running prototype battle. It shares nothing with the real battle or the save.
class BattleProtoModel : public SingletonClass<BattleProtoModel> {
public:
    struct SelectedSkill {
        SkillData skillData;
        std::vector<int> receiverIndexArray;
    };

    struct EnemyPredictionSkill {
        int enemyIndex = 0;
        int selectedSkillId = 0;
    };

    using Phase = std::shared_ptr<BattleProtoPhaseCommandBase>;
    using Script = std::shared_ptr<BattleProtoScriptCommandBase>;

    void Initialize(BattleProtoPlayType type);
    void InitializeCharaDataList();
    void InitializeEnemyDataList();
    /// Drops every command, which ends whatever they were waiting for.
    void InitializePhaseAndScript();

    BattleProtoPlayType PlayType() const { return playType; }
    bool IsPlayerBoostPlayType() const;
    bool IsEnemyBoostPlayType() const { return playType == BattleProtoPlayType::LoseBattle; }
    int Wave() const { return wave; }
    int Turn() const { return turn; }
    void IncrementTurn() { ++turn; }
    void IncrementWave();

    // The units, in slot order.
    const std::vector<int>& DeckCharaIdList() const { return deckCharaIdList; }
    /// Does nothing for a slot that the deck lacks.
    void ChangeChara(int index, int charaId);
    std::span<BattleProtoCharaData> CharaDataList() { return charaDataList; }
    std::span<BattleProtoEnemyData> EnemyDataList() { return enemyDataList; }
    /// False too for a slot without a unit.
    bool IsAlive(bool isPlayer, int index) const;
    /// The slots of that side's living units, from the lowest.
    std::vector<int> AliveIndexes(bool isPlayer) const;
    int AliveCharaCount() const { return static_cast<int>(AliveIndexes(true).size()); }
    int AliveEnemyCount() const { return static_cast<int>(AliveIndexes(false).size()); }
    bool IsCharaAllDead() const { return AliveCharaCount() == 0; }
    bool IsEnemyAllDead() const { return AliveEnemyCount() == 0; }

    // The choices. A character's stays until its next, also when it has fallen.
    const std::map<int, SelectedSkill>& SelectedSkillDict() const { return selectedSkillDict; }
    void SetSelectedSkill(int charaIndex, const SkillData& skillData);
    /// Null when the character has never chosen.
    const SkillData* GetSelectedSkill(int charaIndex) const;
    void SetSelectedTarget(int charaIndex, std::vector<int> targetIndexArray);
    const std::vector<EnemyPredictionSkill>& EnemyPredictionSkillList() const { return enemyPredictionSkillList; }
    void ClearEnemyPredictionSkill() { enemyPredictionSkillList.clear(); }
    void SetEnemyPredictionSkill(int enemyIndex, int skillId);

    // The turn's phases.
    const std::vector<Phase>& PhaseCommandList() const { return phaseCommandList; }
    void AddPhase(Phase phase) { phaseCommandList.push_back(std::move(phase)); }
    int CurrentPhaseIndex() const { return currentPhaseIndex; }
    /// Both are empty when no phase is running.
    Phase CurrentPhaseCommand() const;
    std::optional<BattleProtoPhaseType> CurrentPhaseType() const;
    bool HasMorePhase() const { return currentPhaseIndex < std::ssize(phaseCommandList) - 1; }
    void MoveToNextPhase();
    bool IsAbleToBackPhase() const;
    void BackToPrevPhase();

    // The turn's playback.
    const std::vector<Script>& ScriptCommandList() const { return scriptCommandList; }
    void AddScript(Script command) { scriptCommandList.push_back(std::move(command)); }
    void ClearScriptList();
    int CurrentScriptIndex() const { return currentScriptIndex; }
    /// Empty when there is nothing to play.
    Script CurrentScriptCommand() const;
    bool HasMoreScript() const { return currentScriptIndex < std::ssize(scriptCommandList) - 1; }
    void MoveToNextScript();

private:
    BattleProtoPlayType playType = BattleProtoPlayType::Normal;
    int wave = 1;
    int turn = 1;
    std::vector<int> deckCharaIdList{1, 2, 3};
    std::vector<BattleProtoCharaData> charaDataList;
    std::vector<BattleProtoEnemyData> enemyDataList;
    std::vector<Phase> phaseCommandList;
    int currentPhaseIndex = 0;
    std::map<int, SelectedSkill> selectedSkillDict;
    std::vector<EnemyPredictionSkill> enemyPredictionSkillList;
    std::vector<Script> scriptCommandList;
    int currentScriptIndex = 0;
};

} // namespace BattleProto
