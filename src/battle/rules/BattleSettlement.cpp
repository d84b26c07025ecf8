/*
 * Turns the end of a battle into lasting gains. SettleBattle counts the try whatever the outcome;
 * on a win it grants drops and first-time mission rewards, notes both in the model, and then
 * writes the quest's progress from the mission flags just set there.
 */
#include "battle/rules/BattleSettlement.h"

#include "content/master/MasterDataManager.h"
#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"

namespace Sorvanta {
namespace {

// The constant true lets a grant close an && chain: the item is added only when the conditions
// before it hold, and the result tells whether it was.
bool Grant(ItemData item)
{
    GameManager::Instance().AddItem(item, item.quantity);
    return true;
}

void GrantMissionRewards(BattleModel& model, const QuestData& quest)
{
    const auto reward = [&](const QuestMissionData& mission) {
        return CheckQuestMissionCleared(model, mission) && Grant(mission.rewardItem);
    };
    // A mission that is already cleared stops here, so its reward is not paid again and its flag
    // stays false.
    const bool first = !quest.IsMission1Cleared() && reward(quest.mission1);
    const bool second = !quest.IsMission2Cleared() && reward(quest.mission2);
    model.SetMissionFirstCleared(first, second);
}

} // namespace

WonDrops GrantDrops(const QuestData& quest)
{
    return {.first = quest.dropItem && Grant(*quest.dropItem),
            .second = quest.dropItem2 && Define::JudgeRandom(quest.DropItemRate2()) && Grant(*quest.dropItem2),
            .rare = quest.rareDropItem && Define::JudgeRandom(quest.RareDropItemRate()) && Grant(*quest.rareDropItem)};
}

bool CheckQuestMissionCleared(const BattleModel& model, const QuestMissionData& mission)
{
    using enum QuestMissionType;
    switch (mission.missionType) {
    // True at once because the battle is already won; GrantMissionRewards does the once-only
    // check.
    case FirstClear: return true;
    case AllAlive: return model.IsCharaAllAlive();
    case ClearWithin5Turn:
    case ClearWithin10Turn:
    case ClearWithin15Turn:
    case ClearWithin20Turn:
    case ClearWithin25Turn:
    // The limit is inclusive: with a limit of 10, turn 10 passes and turn 11 fails.
    case ClearWithin30Turn: return model.TotalTurn() <= ToInt(mission.missionType);
    default: return false;
    }
}

void SettleBattle(bool isWin)
{
    GameManager& game = GameManager::Instance();
    // Counted before the read below, so the achievement check includes this try.
    game.IncrementAccumulateCount(AccumulateInfoType::QuestTry, 0);
    AchievementManager::Instance().CheckQuestTry(game.GetAccumulatedCount(AccumulateInfoType::QuestTry, 0));
    if (!isWin)
        return;

    BattleModel& model = BattleModel::Instance();
    const QuestData& quest = model.QuestData().value();
    AchievementManager::Instance().CheckQuestClear(quest.Id());
    const WonDrops won = GrantDrops(quest);
    model.SetItemDropped(won.first, won.second, won.rare);
    GrantMissionRewards(model, quest);
    game.AddQuestProgressData(quest.Id(), MasterDataManager::Instance().GetQuestAreaIdFromQuestId(quest.Id()),
                              model.IsMission1FirstCleared(), model.IsMission2FirstCleared());
}

} // namespace Sorvanta
