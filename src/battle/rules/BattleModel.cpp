/*
 * Keeps the running battle moving: it clears the choices of a turn, judges the outcome, steps
 * turns and waves, and answers questions about who lives. Outcome() is to be asked before
 * Advance(), since advancing past a beaten last wave would look up a wave that does not exist.
 * Enemies live in a list that is rebuilt for each wave, while the party's list lasts through them.
 */
#include "battle/rules/BattleModel.h"

#include "platform/system/Random.h"

namespace Sorvanta {
namespace {

template <class Units>
int CountAlive(const Units& units)
{
    return static_cast<int>(std::ranges::count_if(units, &BattleUnitState::IsAlive));
}

template <class Units>
int FirstAliveIndex(const Units& units)
{
    const auto found = std::ranges::find_if(units, &BattleUnitState::IsAlive);
    // Gives the unit's own index, which is its slot, not a position counted among the living.
    return found == units.end() ? -1 : found->index;
}

template <class Units>
BattleUnitList ListOf(Units& units)
{
    // The pointers lead into the model's own lists, so those to enemies dangle once the next wave
    // is set.
    BattleUnitList list;
    for (auto& unit : units)
        list.push_back(&unit);
    return list;
}

} // namespace

void BattleModel::ProcessTurnStart()
{
    for (BattleLogicCharaData& chara : charaDataList)
        chara.ProcessTurnStart();
    enemyPredictionSkillList.clear();
    charaSelectedSpellDict.clear();
    charaSelectedTargetDict.clear();
}

void BattleModel::ProcessTurnEnd()
{
    for (BattleLogicCharaData& chara : charaDataList)
        chara.ProcessTurnEnd();
    for (BattleLogicEnemyData& enemy : enemyDataList)
        enemy.ProcessTurnEnd();
}

BattleOutcome BattleModel::Outcome() const
{
    // The win is tested first. If both sides fall in wave 3 of 3 it is a win; in wave 2 of 3 this
    // test fails and the next line gives a loss.
    if (IsEnemyAllDead() && !HasMoreWave())
        return BattleOutcome::Win;
    return IsCharaAllDead() ? BattleOutcome::Lose : BattleOutcome::Undecided;
}

void BattleModel::Advance()
{
    if (IsEnemyAllDead())
        IncrementWave();
    else
        IncrementTurn();
}

void BattleModel::IncrementWave()
{
    // Counts the turn in totalTurn before turn is reset: wave 1, turn 3, total 3 becomes wave 2,
    // turn 1, total 4.
    IncrementTurn();
    ++wave;
    turn = 1;
    // Must follow the increment of wave, which picks the row list.
    SetCurrentWaveEnemyData();
}

void BattleModel::IncrementTurn()
{
    isFirstCharaActionInTurn = true;
    ++turn;
    ++totalTurn;
}

void BattleModel::SetCurrentWaveEnemyData()
{
    enemyDataList.clear();
    // The size before each addition is the new enemy's slot: 0, 1, 2 and so on. The wave number
    // starts at 1 and the list at 0, hence the subtraction.
    for (const auto* row : allEnemiesInWave.at(wave - 1))
        enemyDataList.emplace_back(*row, static_cast<int>(enemyDataList.size()));
}

void BattleModel::SetEnemyPredictionSkill(int enemyIndex, int skillId)
{
    enemyPredictionSkillList.push_back({enemyIndex, skillId});
}

BattleUnitList BattleModel::GetActorSideUnitDataList(bool isActorPlayer)
{
    return isActorPlayer ? ListOf(charaDataList) : ListOf(enemyDataList);
}

BattleLogicUnitDataBase& BattleModel::GetUnitData(bool isPlayer, int index)
{
    // An index outside the side's list throws from at().
    if (isPlayer)
        return charaDataList.at(index);
    return enemyDataList.at(index);
}

void BattleModel::TakeSnapshots(BattleSideState& charas, BattleSideState& enemies) const
{
    // Going through the base type copies just the BattleUnitState part. The lists are appended to,
    // not cleared.
    for (const BattleUnitState& chara : charaDataList)
        charas.push_back(chara);
    for (const BattleUnitState& enemy : enemyDataList)
        enemies.push_back(enemy);
}

int BattleModel::AliveCharaCount() const
{
    return CountAlive(charaDataList);
}

int BattleModel::AliveEnemyCount() const
{
    return CountAlive(enemyDataList);
}

int BattleModel::RandomAliveCharaId() const
{
    InlineVector<int, battleSlotCount> ids;
    for (const BattleLogicCharaData& chara : charaDataList) {
        if (chara.IsAlive())
            ids.push_back(chara.id);
    }
    return ids.empty() ? 0 : ids[Random::Shuffler().Range(0, static_cast<int>(ids.size()))];
}

int BattleModel::AliveFirstCharaIndex() const
{
    return FirstAliveIndex(charaDataList);
}

int BattleModel::AliveFirstEnemyIndex() const
{
    return FirstAliveIndex(enemyDataList);
}

void BattleModel::SetItemDropped(bool first, bool second, bool rare)
{
    isItemDropped = first;
    isItem2Dropped = second;
    isRareItemDropped = rare;
}

void BattleModel::SetMissionFirstCleared(bool first, bool second)
{
    isMission1FirstCleared = first;
    isMission2FirstCleared = second;
}

} // namespace Sorvanta
