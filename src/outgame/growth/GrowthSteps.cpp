/*
 * Works out what a level or a revival costs, whether it can be done, and carries it out. The
 * screens use the cost and Can functions for display, and LevelUp and Revive run the same checks
 * again before they charge, so a button that is out of date cannot cause a step that is not paid
 * for.
 */
#include "outgame/growth/GrowthSteps.h"

#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"

namespace Sorvanta {
namespace {

/// Without an item it is an amount of nothing, which the player never holds.
ItemData Amount(const std::optional<ItemData>& item, int quantity)
{
    // The quantity is set even without an item. A missing item with a need above 0 therefore fails
    // Holds and blocks the step.
    ItemData amount = item.value_or(ItemData());
    amount.quantity = quantity;
    return amount;
}

bool Holds(const ItemData& amount)
{
    // The left side is the player's stock, the right side the need: with a need of 5, a stock of 5
    // is enough and 4 is not.
    return amount.OwnedItemData().quantity >= amount.quantity;
}

void Pay(const GrowthCost& cost)
{
    for (const ItemData& amount : {cost.commonItem, cost.eachItem})
        GameManager::Instance().ConsumeItem(amount, amount.quantity);
}

} // namespace

bool GrowthCost::IsAffordable() const
{
    return Holds(commonItem) && Holds(eachItem);
}

GrowthCost LevelUpCost(const OwnedBattleCharaData& chara)
{
    return {Amount(chara.CommonLvupItem(), chara.RequiredCommonLvupItemQuantity()),
            Amount(chara.EachLvupItem(), chara.RequiredEachLvupItemQuantity())};
}

bool CanLevelUp(const OwnedBattleCharaData& chara)
{
    // The level has to be tested on its own, because at the maximum the cost is 0 and counts as
    // affordable.
    return !chara.IsMaxLv() && LevelUpCost(chara).IsAffordable();
}

bool LevelUp(int charaId)
{
    OwnedBattleCharaData* chara = GameManager::Instance().FindOwnedBattleChara(charaId);
    if (!chara || !CanLevelUp(*chara))
        return false;
    // The cost depends on the present level, so it is taken before the level goes up. The
    // achievements come last, so that they see the new level.
    Pay(LevelUpCost(*chara));
    chara->LevelUp();
    AchievementManager::Instance().CheckBattleCharaLv(chara->id, chara->lv, chara->reviveCount);
    return true;
}

GrowthCost ReviveCost(const OwnedBattleCharaData& chara)
{
    return {Amount(chara.CommonReviveItem(), chara.RequiredCommonReviveItemQuantity()),
            Amount(chara.EachReviveItem(), chara.RequiredEachReviveItemQuantity())};
}

bool CanRevive(const OwnedBattleCharaData& chara)
{
    return chara.CanRevive() && ReviveCost(chara).IsAffordable();
}

bool Revive(int charaId)
{
    OwnedBattleCharaData* chara = GameManager::Instance().FindOwnedBattleChara(charaId);
    if (!chara || !CanRevive(*chara))
        return false;
    // Paying comes first here too, since Revive changes the state from which the cost is worked
    // out.
    Pay(ReviveCost(*chara));
    chara->Revive();
    return true;
}

} // namespace Sorvanta
