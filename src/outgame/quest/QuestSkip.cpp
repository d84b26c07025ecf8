#include "outgame/quest/QuestSkip.h"

#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

ItemData SkipTicket()
{
    return {Define::SKIPTICKET_ITEM_TYPE, Define::SKIPTICKET_ITEM_ID};
}

int OwnedSkipTickets()
{
    return GameManager::Instance().GetOwnedItemQuantity(Define::SKIPTICKET_ITEM_TYPE, Define::SKIPTICKET_ITEM_ID);
}

bool CanSkipQuest(const QuestData& quest)
{
    return quest.IsCleared() && OwnedSkipTickets() > 0;
}

std::optional<std::vector<ItemData>> SkipQuest(const QuestData& quest)
{
    if (!CanSkipQuest(quest))
        return std::nullopt;
    GameManager& game = GameManager::Instance();
    game.ConsumeItem(SkipTicket(), 1);

    std::vector<ItemData> drops;
    const auto grant = [&](const ItemData& item) {
        drops.push_back(item);
        game.AddItem(item, item.quantity);
    };
    for (int run = 0; run < Define::SKIPTICKET_SKIP_COUNT; ++run) {
        game.IncrementAccumulateCount(AccumulateInfoType::QuestTry, 0);
        if (quest.dropItem)
            grant(*quest.dropItem);
        if (quest.dropItem2 && Define::JudgeRandom(quest.DropItemRate2()))
            grant(*quest.dropItem2);
        if (quest.rareDropItem && Define::JudgeRandom(quest.RareDropItemRate()))
            grant(*quest.rareDropItem);
    }
    AchievementManager::Instance().CheckQuestTry(game.GetAccumulatedCount(AccumulateInfoType::QuestTry, 0));
    return drops;
}

std::vector<ItemData> MergeItems(std::span<const ItemData> items)
{
    std::vector<ItemData> merged;
    for (const ItemData& item : items) {
        if (const auto same = std::ranges::find(merged, item.TypeId(), &ItemData::TypeId); same != merged.end())
            same->AddQuantity(item.quantity);
        else
            merged.push_back(item.WithoutAddItemResult());
    }
    return merged;
}

} // namespace Sorvanta
