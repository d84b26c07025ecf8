/*
 * Settles a cleared quest without a battle, for the price of a ticket. SkipQuest checks the
 * conditions, takes the ticket, then counts and rolls each run, gathering what was won. MergeItems
 * is a separate step, so that the raw list keeps its order for callers that need it.
 */
#include "outgame/quest/QuestSkip.h"

#include "battle/rules/BattleSettlement.h"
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
    // Paid once, ahead of the loop, so one ticket covers the whole batch.
    game.ConsumeItem(SkipTicket(), 1);

    std::vector<ItemData> drops;
    for (int run = 0; run < Define::SKIPTICKET_SKIP_COUNT; ++run) {
        game.IncrementAccumulateCount(AccumulateInfoType::QuestTry, 0);
        const WonDrops won = GrantDrops(quest);
        // Each optional drop is read only under its own flag.
        if (won.first)
            drops.push_back(*quest.dropItem);
        if (won.second)
            drops.push_back(*quest.dropItem2);
        if (won.rare)
            drops.push_back(*quest.rareDropItem);
    }
    AchievementManager::Instance().CheckQuestTry(game.GetAccumulatedCount(AccumulateInfoType::QuestTry, 0));
    return drops;
}

std::vector<ItemData> MergeItems(std::span<const ItemData> items)
{
    std::vector<ItemData> merged;
    for (const ItemData& item : items) {
        // Quantities 2 and 3 under one TypeId become a single entry of 5.
        if (const auto same = std::ranges::find(merged, item.TypeId(), &ItemData::TypeId); same != merged.end())
            same->AddQuantity(item.quantity);
        else
            merged.push_back(item.WithoutAddItemResult());
    }
    return merged;
}

} // namespace Sorvanta
