/*
 * Ties a row of the achievement table to the player's state in GameManager. The constructor looks
 * the row up, builds the title from it and calls Refresh, which stores whether the achievement is
 * met. Whether the reward was taken is not stored but searched for on demand. Accessors go through
 * RowOrBlank, so a record without a row still answers them.
 */
#include "content/records/AchievementData.h"

#include "content/master/MasterDataManager.h"
#include "content/records/RowOrBlank.h"
#include "core/state/FindRecord.h"
#include "core/state/GameManager.h"
#include "platform/base/Strings.h"

namespace Sorvanta {
namespace {

using AchievementRow = Excel::AchievementMaster::Param;

std::string TitleOf(const AchievementRow& row)
{
    const MasterDataManager& tables = MasterDataManager::Instance();
    switch (row.achievementType) {
    case AchievementConditionType::BattleCharaLv:
        // The required count packs level and revive count in one number: with MAX_LV above 5, a
        // count of 2 * MAX_LV + 5 fills in level 5 and revive count 2.
        if (const auto* chara = tables.GetBattleCharaById(row.subCondition))
            return FillPlaceholders(row.name, {chara->name, std::to_string(row.requiredCount % Define::MAX_LV),
                                               std::to_string(row.requiredCount / Define::MAX_LV)});
        return {};
    case AchievementConditionType::BeatEnemy:
        if (const auto* enemy = tables.GetEnemyByImageId(row.subCondition))
            return FillPlaceholders(row.name, {enemy->name, std::to_string(row.requiredCount)});
        return {};
    case AchievementConditionType::QuestClear:
        if (const auto* quest = tables.GetQuestById(row.subCondition))
            return FillPlaceholders(row.name, {quest->name});
        return {};
    case AchievementConditionType::QuestTryCount: return row.name;
    default: return {};
    }
}

// A record in the list means the condition is met; its isObtained flag tells separately whether
// the reward was taken. Null when there is no record.
const AchievedInfo* FindAchievedInfo(int id)
{
    return FindRecord(GameManager::Instance().AchievedInfoList(), &AchievedInfo::id, id);
}

} // namespace

AchievementData::AchievementData(int id) : master(MasterDataManager::Instance().GetAchievementById(id))
{
    name = TitleOf(RowOrBlank(master));
    Refresh();
}

int AchievementData::Id() const
{
    return RowOrBlank(master).id;
}

AchievementConditionType AchievementData::ConditionType() const
{
    return RowOrBlank(master).achievementType;
}

int AchievementData::RequiredCount() const
{
    return RowOrBlank(master).requiredCount;
}

ItemData AchievementData::RewardItem() const
{
    const auto& row = RowOrBlank(master);
    return {row.rewardItemType, row.rewardItemId, row.rewardItemQuantity};
}

void AchievementData::Refresh()
{
    isAchieved = master && FindAchievedInfo(master->id);
}

bool AchievementData::IsObtained() const
{
    // The stored flag gates the search, so an achievement met since the last Refresh still counts
    // as not obtained.
    const AchievedInfo* info = isAchieved ? FindAchievedInfo(Id()) : nullptr;
    return info && info->isObtained;
}

bool AchievementData::IsValid() const
{
    // A triggerId of 0 means no trigger, and a battleCharaId of 0 or less means no character is
    // needed. The trigger only has to be met; its reward may still be waiting.
    return master && (master->triggerId == 0 || FindAchievedInfo(master->triggerId)) &&
           (master->battleCharaId <= 0 || GameManager::Instance().OwnsBattleChara(master->battleCharaId));
}

bool AchievementData::IsCurrentCountDisplayable() const
{
    return ConditionType() == AchievementConditionType::BattleCharaLv ||
           ConditionType() == AchievementConditionType::BeatEnemy;
}

int AchievementData::CurrentCount() const
{
    GameManager& game = GameManager::Instance();
    switch (ConditionType()) {
    case AchievementConditionType::BattleCharaLv:
        // Level and revive count are merged into one total, the form in which the required count
        // is stored; a character not owned counts as 0.
        if (const OwnedBattleCharaData* chara = game.FindOwnedBattleChara(master->subCondition))
            return Define::GetTotalLv(chara->lv, chara->reviveCount);
        return 0;
    case AchievementConditionType::BeatEnemy:
        return game.GetAccumulatedCount(AccumulateInfoType::BeatSpecificEnemy, master->subCondition);
    case AchievementConditionType::QuestTryCount: return game.GetAccumulatedCount(AccumulateInfoType::QuestTry, 0);
    default: return 0;
    }
}

} // namespace Sorvanta
