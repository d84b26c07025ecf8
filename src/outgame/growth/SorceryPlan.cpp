/*
 * Collects sorcery steps on a copy of the character, and sets their items aside in counters. Only
 * Fix touches the real character and the stock.
 */
#include "outgame/growth/SorceryPlan.h"

#include "core/state/GameManager.h"

namespace Sorvanta {

int SorceryPlan::RestItemQuantity(CharaStat stat) const
{
    // With a stock of 10 and 4 set aside, 6 remain.
    return planned.SorceryItem(stat).OwnedItemData().quantity - consumeItemQuantities[stat];
}

bool SorceryPlan::HasSteps() const
{
    return std::ranges::any_of(charaStats, [this](CharaStat stat) { return consumeItemQuantities[stat] > 0; });
}

bool SorceryPlan::CanAddStep(CharaStat stat) const
{
    return !planned.IsMaxSorcery(stat) && RestItemQuantity(stat) >= RequiredSorceryItemQuantity(stat);
}

void SorceryPlan::AddStep(CharaStat stat)
{
    if (!CanAddStep(stat))
        return;
    // The cost must be read before SetPlus, which moves the stat on to its next cost.
    consumeItemQuantities[stat] += RequiredSorceryItemQuantity(stat);
    planned.SetPlus(stat, TempPlus(stat) + 1);
}

bool SorceryPlan::Fix()
{
    GameManager& game = GameManager::Instance();
    OwnedBattleCharaData* chara = game.FindOwnedBattleChara(planned.id);
    // The stock is read anew, and all stats are checked before the first change, so a failed Fix
    // leaves everything as it was.
    const auto isShort = [this](CharaStat stat) { return RestItemQuantity(stat) < 0; };
    if (!chara || !HasSteps() || std::ranges::any_of(charaStats, isShort))
        return false;
    for (CharaStat stat : charaStats) {
        chara->SetPlus(stat, TempPlus(stat));
        // The exchange yields the amount to charge and sets the counter to 0, so the same steps
        // cannot be charged twice.
        game.ConsumeItem(chara->SorceryItem(stat), std::exchange(consumeItemQuantities[stat], 0));
    }
    return true;
}

} // namespace Sorvanta
