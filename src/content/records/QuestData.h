#pragma once

#include "content/master/QuestTables.h"
#include "content/records/ItemData.h"

#include <optional>
#include <span>
#include <vector>

// A record whose id has no row is empty: its `Master` is null, its lists are empty and its numbers are 0.
namespace Sorvanta {

/// One of a quest's two missions, with the reward for meeting it the first time.
struct QuestMissionData {
    QuestMissionData() = default;
    QuestMissionData(QuestMissionType missionType, ItemType itemType, int itemId, int itemQuantity)
        : missionType(missionType), rewardItem(itemType, itemId, itemQuantity)
    {
    }

    QuestMissionType missionType = QuestMissionType::None;
    ItemData rewardItem;

    std::string_view MissionName() const;
};

/// The enemies of one wave.
class EnemyWaveData {
public:
    explicit EnemyWaveData(int id);
    explicit EnemyWaveData(const Excel::EnemyWaveMaster::Param& master);

    std::vector<int> enemyIdList;

    /// Reads the enemies from the row.
    void SetData();
    const Excel::EnemyWaveMaster::Param* Master() const { return master; }

private:
    const Excel::EnemyWaveMaster::Param* master = nullptr;
};

/// One quest, with the player's progress as it was when the record was made.
class QuestData {
public:
    QuestData() = default;
    explicit QuestData(int id, std::optional<QuestProgressData> progressData = std::nullopt);

    std::optional<ItemData> dropItem;
    std::optional<ItemData> dropItem2;
    std::optional<ItemData> rareDropItem;
    QuestMissionData mission1;
    QuestMissionData mission2;
    std::vector<int> enemyWaveIdList;
    /// None for a quest that was never cleared.
    std::optional<QuestProgressData> progressData;

    /// Reads waves, drops and missions from the row.
    void SetData();
    const Excel::QuestMaster::Param* Master() const { return master; }
    int Id() const;
    std::vector<EnemyWaveData> EnemyWaveDatas() const;

    int DropItemQuantity() const;
    int RareDropItemQuantity() const;
    // The chances of the second and the rare drop, in thousandths. The first drop is certain.
    int DropItemRate2() const;
    int RareDropItemRate() const;
    bool IsDropItemValid() const { return dropItem.has_value(); }
    bool IsDropItem2Valid() const { return dropItem2.has_value(); }
    bool IsRareDropItemValid() const { return rareDropItem.has_value(); }

    bool IsCleared() const { return progressData.has_value(); }
    bool IsMission1Cleared() const { return progressData && progressData->isMission1Cleared; }
    bool IsMission2Cleared() const { return progressData && progressData->isMission2Cleared; }
    bool IsCompleted() const { return progressData && progressData->IsCompleted(); }

private:
    const Excel::QuestMaster::Param* master = nullptr;
};

/// One quest area and how far the player has come in it.
class QuestAreaData {
public:
    QuestAreaData() = default;
    /// Leaves both progress flags false.
    explicit QuestAreaData(int id);
    QuestAreaData(const Excel::QuestManageMaster::Param& master, std::span<const QuestProgressData> questProgressList);

    std::vector<int> questIdList;
    /// The last quest is cleared.
    bool isCleared = false;
    /// Both missions of every quest are met.
    bool isCompleted = false;

    /// Reads the quests from the row.
    void SetData();
    /// Raises the two flags that the records earn; it never lowers one.
    void SetProgress(std::span<const QuestProgressData> questProgressList);
    const Excel::QuestManageMaster::Param* Master() const { return master; }
    int LastQuestId() const { return questIdList.empty() ? 0 : questIdList.back(); }

private:
    const Excel::QuestManageMaster::Param* master = nullptr;
};

} // namespace Sorvanta
