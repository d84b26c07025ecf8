/*
 * Holds the state of one prototype battle: units, choices, and two command lists with an index
 * into each. Initialize has to run first, since the unit lists start empty. After that the phases
 * read and change this state, and the executors step through the lists. An index may stand one
 * past the end, which the getters report as null. Units are addressed by slot, so a vector's order
 * must not change during a battle.
 */
#include "devtools/prototype/BattleProtoModel.h"

#include "devtools/prototype/BattleProtoCommand.h"
#include "platform/base/Log.h"

namespace BattleProto {
namespace {

template <class List>
bool HasIndex(const List& list, int index)
{
    return index >= 0 && index < std::ssize(list);
}

// Stops at the list's size and not at its last entry. With three entries the index goes 0, 1, 2, 3
// and stays at 3, where HasIndex fails and nothing is current any more.
template <class List>
int NextIndex(const List& list, int index)
{
    return std::min(index + 1, static_cast<int>(list.size()));
}

} // namespace

void BattleProtoModel::Initialize(BattleProtoPlayType type)
{
    playType = type;
    wave = turn = 1;
    InitializeCharaDataList();
    InitializeEnemyDataList();
    InitializePhaseAndScript();
}

// Rebuilds the party at full hp and sp. A deck changed by ChangeChara takes effect here, not in
// the units already standing.
void BattleProtoModel::InitializeCharaDataList()
{
    charaDataList.clear();
    for (const int id : deckCharaIdList) {
        const auto* row = Masters().CharaMaster().GetCharaDataById(id);
        if (!row)
            Log::Error("The prototype has no character {}", id);
        // A missing character counts as fallen, so that the others keep their slots.
        charaDataList.emplace_back(row ? *row : BattleProtoCharaMaster::CharaData());
    }
}

void BattleProtoModel::InitializeEnemyDataList()
{
    const auto& rows = Masters().EnemyMaster().enemyDatas;
    // The whole vector is replaced, so a span taken earlier from EnemyDataList must not be used
    // after this.
    enemyDataList = std::vector<BattleProtoEnemyData>(rows.begin(), rows.end());
}

void BattleProtoModel::InitializePhaseAndScript()
{
    phaseCommandList.clear();
    currentPhaseIndex = 0;
    ClearScriptList();
}

bool BattleProtoModel::IsPlayerBoostPlayType() const
{
    return playType == BattleProtoPlayType::BossBattle || playType == BattleProtoPlayType::WinBattle;
}

// Only the enemies are renewed; the party goes on with the hp and sp it has left. Turn 1 is also
// what CreatePhaseList takes as the start of a wave.
void BattleProtoModel::IncrementWave()
{
    ++wave;
    turn = 1;
    InitializeEnemyDataList();
}

void BattleProtoModel::ChangeChara(int index, int charaId)
{
    if (HasIndex(deckCharaIdList, index))
        deckCharaIdList[index] = charaId;
}

bool BattleProtoModel::IsAlive(bool isPlayer, int index) const
{
    // Generic because the two sides are vectors of different types. The index is checked before
    // the unit is read.
    const auto isAliveIn = [index](const auto& units) { return HasIndex(units, index) && units[index].IsAlive(); };
    return isPlayer ? isAliveIn(charaDataList) : isAliveIn(enemyDataList);
}

// With slot 1 fallen and the others standing, three slots give 0 and 2. These are slot numbers,
// not positions among the living.
std::vector<int> BattleProtoModel::AliveIndexes(bool isPlayer) const
{
    std::vector<int> indexes;
    for (int index = 0; index < battleSlotCount; ++index) {
        if (IsAlive(isPlayer, index))
            indexes.push_back(index);
    }
    return indexes;
}

// Replaces the earlier choice together with its targets. A skill for all gets slots 0, 1 and 2 at
// once, fallen units included; any other has no targets until SetSelectedTarget.
void BattleProtoModel::SetSelectedSkill(int charaIndex, const SkillData& skillData)
{
    selectedSkillDict[charaIndex] = {skillData, skillData.IsTargetAll() ? std::vector{0, 1, 2} : std::vector<int>()};
}

const SkillData* BattleProtoModel::GetSelectedSkill(int charaIndex) const
{
    const auto choice = selectedSkillDict.find(charaIndex);
    return choice == selectedSkillDict.end() ? nullptr : &choice->second.skillData;
}

// Needs a skill chosen before it. Without one the targets are dropped, and no entry is made.
void BattleProtoModel::SetSelectedTarget(int charaIndex, std::vector<int> targetIndexArray)
{
    if (const auto choice = selectedSkillDict.find(charaIndex); choice != selectedSkillDict.end())
        choice->second.receiverIndexArray = std::move(targetIndexArray);
}

void BattleProtoModel::SetEnemyPredictionSkill(int enemyIndex, int skillId)
{
    enemyPredictionSkillList.push_back({enemyIndex, skillId});
}

// Returns a shared pointer by value, so a caller that keeps it holds the phase even when the list
// is cleared meanwhile.
BattleProtoModel::Phase BattleProtoModel::CurrentPhaseCommand() const
{
    return HasIndex(phaseCommandList, currentPhaseIndex) ? phaseCommandList[currentPhaseIndex] : nullptr;
}

std::optional<BattleProtoPhaseType> BattleProtoModel::CurrentPhaseType() const
{
    const Phase phase = CurrentPhaseCommand();
    return phase ? std::optional(phase->PhaseType()) : std::nullopt;
}

void BattleProtoModel::MoveToNextPhase()
{
    currentPhaseIndex = NextIndex(phaseCommandList, currentPhaseIndex);
}

bool BattleProtoModel::IsAbleToBackPhase() const
{
    const Phase phase = CurrentPhaseCommand();
    return phase && phase->IsAbleToBack();
}

// The current phase decides, not the one before it. Just the index moves, so the caller still has
// to execute the phase it lands on. The first phase of a list must not allow stepping back.
void BattleProtoModel::BackToPrevPhase()
{
    if (IsAbleToBackPhase())
        --currentPhaseIndex;
}

void BattleProtoModel::ClearScriptList()
{
    // List and index are reset together, or the next playback would start in its middle.
    scriptCommandList.clear();
    currentScriptIndex = 0;
}

BattleProtoModel::Script BattleProtoModel::CurrentScriptCommand() const
{
    return HasIndex(scriptCommandList, currentScriptIndex) ? scriptCommandList[currentScriptIndex] : nullptr;
}

void BattleProtoModel::MoveToNextScript()
{
    currentScriptIndex = NextIndex(scriptCommandList, currentScriptIndex);
}

} // namespace BattleProto
