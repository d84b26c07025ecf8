#pragma once

#include "battle/rules/BattleLogicEnemyData.h"
#include "battle/rules/BattleQueues.h"
#include "content/records/QuestData.h"
#include "core/base/SingletonClass.h"
#include "platform/base/Result.h"

#include <map>

namespace Sorvanta {

/// How a battle stands after a turn.
enum class BattleOutcome { Undecided, Win, Lose };

/// The running battle. It is handed its quest before the battle scene starts, which fills it and later releases it.
class BattleModel : public SingletonClass<BattleModel> {
public:
    /// The spell that an enemy will cast this turn.
    struct EnemyPredictionSkill {
        int enemyIndex = 0;
        int selectedSkillId = 0;
    };

    void SetQuestInfo(int questId);
    void SetQuestInfo(int questId, std::optional<QuestProgressData> progressData);
    /// Sets the quest (quest 1 when none was given) up for the player's party. Fails when it cannot be fought.
    Status Initialize();
    /// The same for any party, without touching the game state.
    Status Initialize(std::span<const OwnedBattleCharaData> party, std::span<const OwnedSpellData> ownedSpells);
    /// Empties the model. Auto mode survives.
    void Release();

    /// Deals the hands and forgets the last turn's plans and choices.
    void ProcessTurnStart();
    /// Lets every unit recover from ailments and count its entries down.
    void ProcessTurnEnd();
    /// When the last enemy and the last party member fall together, only the last wave counts as a win.
    BattleOutcome Outcome() const;
    /// Goes on to the next wave when this one is beaten, else to the next turn.
    void Advance();
    void IncrementWave();
    void IncrementTurn();
    void SwitchAutoMode() { isAutoBattleMode = !isAutoBattleMode; }

    void SetEnemyPredictionSkill(int enemyIndex, int skillId);
    void SetCharaSelectedSpell(int charaId, int spellId) { charaSelectedSpellDict[charaId] = spellId; }
    void SetCharaSelectedTarget(int charaId, int enemyIndex) { charaSelectedTargetDict[charaId] = enemyIndex; }
    void DoCharaRespell(int charaIndex) { charaDataList.at(charaIndex).Respell(false); }
    const std::vector<EnemyPredictionSkill>& EnemyPredictionSkillList() const { return enemyPredictionSkillList; }
    const std::map<int, int>& CharaSelectedSpellDict() const { return charaSelectedSpellDict; }
    const std::map<int, int>& CharaSelectedTargetDict() const { return charaSelectedTargetDict; }

    /// None before SetQuestInfo() and after Release().
    const std::optional<Sorvanta::QuestData>& QuestData() const { return questData; }
    int FieldId() const { return fieldId; }
    Sorvanta::EnvironmentType EnvironmentType() const { return environmentType; }
    int StoryId() const { return storyId; }
    bool IsStoryValid() const { return storyId > 0; }
    bool HasScnarioRead() const;
    /// Marks the quest's story read and saves.
    void SetScenarioRead();

    int Wave() const { return wave; }
    /// The turn within the wave.
    int Turn() const { return turn; }
    int TotalTurn() const { return totalTurn; }
    int WaveCount() const { return static_cast<int>(allEnemiesInWave.size()); }
    bool HasMoreWave() const { return wave < WaveCount(); }
    bool IsLastWave() const { return wave == WaveCount(); }
    bool IsFirstTurnInBattle() const { return wave == 1 && turn == 1; }
    bool IsFirstTurnInWave() const { return turn == 1; }
    bool IsAutoBattleMode() const { return isAutoBattleMode; }

    std::span<BattleLogicCharaData> CharaDataList() { return charaDataList; }
    std::span<const BattleLogicCharaData> CharaDataList() const { return charaDataList; }
    std::span<BattleLogicEnemyData> EnemyDataList() { return enemyDataList; }
    std::span<const BattleLogicEnemyData> EnemyDataList() const { return enemyDataList; }
    BattleUnitList GetActorSideUnitDataList(bool isActorPlayer);
    BattleUnitList GetOpponentSideUnitDataList(bool isActorPlayer) { return GetActorSideUnitDataList(!isActorPlayer); }
    BattleLogicUnitDataBase& GetUnitData(bool isPlayer, int index);
    /// Fills two empty lists with copies of the party and of the enemies.
    void TakeSnapshots(BattleSideState& charas, BattleSideState& enemies) const;
    int AliveCharaCount() const;
    int AliveEnemyCount() const;
    bool IsCharaAllDead() const { return AliveCharaCount() == 0; }
    bool IsEnemyAllDead() const { return AliveEnemyCount() == 0; }
    bool IsCharaAllAlive() const { return AliveCharaCount() == std::ssize(charaDataList); }
    /// 0 when nobody lives. It leaves the battle's seeded rolls alone.
    int RandomAliveCharaId() const;
    /// -1 when nobody lives.
    int AliveFirstCharaIndex() const;
    int AliveFirstEnemyIndex() const;

    BattleModelPhaseInfo& PhaseInfo() { return phaseInfo; }
    BattleModelScriptInfo& ScriptInfo() { return scriptInfo; }
    const BattleModelScriptInfo& ScriptInfo() const { return scriptInfo; }

    /// What the battle may show, for the preload. The distinct lists keep first-seen order.
    std::vector<int> CharaIds() const;
    std::vector<int> DistinctEffectIds() const;
    std::vector<int> DistinctCameraWorkIds() const;
    std::vector<int> DistinctSupportCharaIds() const;
    std::vector<int> DistinctEnemyImageIds() const;
    std::vector<int> DistinctEnemyIds() const;
    std::vector<int> AllEnemiesImageIds() const;

    void SetItemDropped(bool isItemDropped, bool isItem2Dropped, bool isRareItemDropped);
    void SetMissionFirstCleared(bool isMission1FirstCleared, bool isMission2FirstCleared);
    bool IsItemDropped() const { return isItemDropped; }
    bool IsItem2Dropped() const { return isItem2Dropped; }
    bool IsRareItemDropped() const { return isRareItemDropped; }
    bool IsMission1FirstCleared() const { return isMission1FirstCleared; }
    bool IsMission2FirstCleared() const { return isMission2FirstCleared; }

    /// Set at every new turn; the command ring plays its first-command sound and clears it.
    bool isFirstCharaActionInTurn = false;
    /// The slot of the party member who beat the last enemy, and so plays the win.
    int lastActedCharaIndex = 0;

private:
    using WaveRows = InlineVector<const Excel::EnemyMaster::Param*, battleSlotCount>;

    Status ReadQuest();
    Status ReadWaves();
    Status BuildParty(std::span<const OwnedBattleCharaData> party, std::span<const OwnedSpellData> ownedSpells);
    void SetCurrentWaveEnemyData();
    std::vector<BattleLogicEnemyData> AllEnemies() const;

    std::optional<Sorvanta::QuestData> questData;
    int fieldId = 0;
    Sorvanta::EnvironmentType environmentType{};
    int storyId = 0;
    int wave = 1;
    int turn = 1;
    int totalTurn = 1;
    bool isAutoBattleMode = false;
    std::vector<BattleLogicCharaData> charaDataList;
    std::vector<BattleLogicEnemyData> enemyDataList;
    std::vector<WaveRows> allEnemiesInWave;
    BattleModelPhaseInfo phaseInfo;
    BattleModelScriptInfo scriptInfo;
    std::vector<EnemyPredictionSkill> enemyPredictionSkillList;
    std::map<int, int> charaSelectedSpellDict;
    std::map<int, int> charaSelectedTargetDict;
    bool isItemDropped = false;
    bool isItem2Dropped = false;
    bool isRareItemDropped = false;
    bool isMission1FirstCleared = false;
    bool isMission2FirstCleared = false;
};

} // namespace Sorvanta
