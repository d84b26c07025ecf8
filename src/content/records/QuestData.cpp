/*
 * Turns the numbered columns of quest, wave and area rows into lists and optional drops. Each
 * constructor finds its row or is given it, then calls SetData to unpack it. Areas also compare
 * their quests with the player's progress records, which must come after the quest list is filled.
 */
#include "content/records/QuestData.h"

#include "content/master/MasterDataManager.h"
#include "content/records/RowOrBlank.h"
#include "core/define/Define.h"
#include "core/state/FindRecord.h"

namespace Sorvanta {
namespace {

// Keeps the column order and skips unused slots: 101, 0, 103 becomes 101, 103. The order matters
// to QuestAreaData, which treats the last entry as the area's final quest.
std::vector<int> FilledSlots(std::span<const int> slots)
{
    std::vector<int> ids;
    std::ranges::copy_if(slots, std::back_inserter(ids), [](int id) { return id > 0; });
    return ids;
}

// An id of 0 or less leaves the drop as it was, so the optional stays empty on a new record.
void SetDrop(std::optional<ItemData>& drop, ItemType type, int id, int quantity)
{
    if (id > 0)
        drop = ItemData(type, id, quantity);
}

} // namespace

std::string_view QuestMissionData::MissionName() const
{
    return Define::GetQuestMissionTypeName(missionType);
}

EnemyWaveData::EnemyWaveData(int id) : master(MasterDataManager::Instance().GetEnemyWaveById(id))
{
    SetData();
}

EnemyWaveData::EnemyWaveData(const Excel::EnemyWaveMaster::Param& master) : master(&master)
{
    SetData();
}

void EnemyWaveData::SetData()
{
    enemyIdList = FilledSlots(RowOrBlank(master).EnemyIds());
}

QuestData::QuestData(int id, std::optional<QuestProgressData> progressData)
    : progressData(progressData), master(MasterDataManager::Instance().GetQuestById(id))
{
    SetData();
}

void QuestData::SetData()
{
    const auto& row = RowOrBlank(master);
    enemyWaveIdList = FilledSlots(row.WaveIds());
    SetDrop(dropItem, row.dropItemType, row.dropItemId, row.dropItemQuantity);
    SetDrop(dropItem2, row.dropItemType2, row.dropItemId2, row.dropItemQuantity2);
    SetDrop(rareDropItem, row.dropRareItemType, row.dropRareItemId, row.dropRareItemQuantity);
    mission1 = {row.missionId1, row.missionItemType1, row.missionItemId1, row.missionItemQuantity1};
    mission2 = {row.missionId2, row.missionItemType2, row.missionItemId2, row.missionItemQuantity2};
}

int QuestData::Id() const
{
    return RowOrBlank(master).id;
}

std::vector<EnemyWaveData> QuestData::EnemyWaveDatas() const
{
    std::vector<EnemyWaveData> waves;
    // An id without a row still yields a wave, one with no enemies, so the number of waves matches
    // the id list.
    for (const int waveId : enemyWaveIdList)
        waves.emplace_back(waveId);
    return waves;
}

// Read straight from the row, whether or not dropItem was filled.
int QuestData::DropItemQuantity() const
{
    return RowOrBlank(master).dropItemQuantity;
}

int QuestData::RareDropItemQuantity() const
{
    return RowOrBlank(master).dropRareItemQuantity;
}

int QuestData::DropItemRate2() const
{
    return RowOrBlank(master).dropItemRate2;
}

int QuestData::RareDropItemRate() const
{
    return RowOrBlank(master).dropRareItemRate;
}

QuestAreaData::QuestAreaData(int id) : master(MasterDataManager::Instance().GetQuestManageById(id))
{
    SetData();
}

QuestAreaData::QuestAreaData(const Excel::QuestManageMaster::Param& master,
                             std::span<const QuestProgressData> questProgressList)
    : master(&master)
{
    // SetProgress takes the last quest and the full list from questIdList, so SetData has to run
    // first.
    SetData();
    SetProgress(questProgressList);
}

void QuestAreaData::SetData()
{
    questIdList = FilledSlots(RowOrBlank(master).QuestIds());
}

void QuestAreaData::SetProgress(std::span<const QuestProgressData> questProgressList)
{
    // Without a record for the last quest neither flag can rise, even if every earlier quest is
    // completed.
    if (!FindRecord(questProgressList, &QuestProgressData::id, LastQuestId()))
        return;
    isCleared = true;
    // A record for the last quest alone makes the area cleared but not completed: with quests 11,
    // 12 and 13 and a record only for 13, the search for 11 fails. The or-assignment keeps a flag
    // raised by an earlier call.
    isCompleted |= std::ranges::all_of(questIdList, [&](int questId) {
        const QuestProgressData* progress = FindRecord(questProgressList, &QuestProgressData::id, questId);
        return progress && progress->IsCompleted();
    });
}

} // namespace Sorvanta
