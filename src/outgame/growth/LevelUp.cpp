/*
 * Checks and carries out one level for a character given by id. LevelUp relies on CanLevelUp for
 * all its conditions and only then charges and raises.
 */
#include "outgame/growth/LevelUp.h"

#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

bool CanLevelUp(int charaId)
{
    const OwnedBattleCharaData* chara = GameManager::Instance().FindOwnedBattleChara(charaId);
    if (!chara || chara->IsMaxLv())
        return false;
    const std::optional<ItemData> eachItem = chara->EachLvupItem();
    // A character without an item of its own cannot be raised, and testing eachItem first keeps
    // the empty optional from being read.
    return eachItem && eachItem->OwnedItemData().quantity >= chara->RequiredEachLvupItemQuantity() &&
           chara->CommonLvupItem().OwnedItemData().quantity >= chara->RequiredCommonLvupItemQuantity();
}

bool LevelUp(int charaId)
{
    if (!CanLevelUp(charaId))
        return false;
    GameManager& game = GameManager::Instance();
    // CanLevelUp has just found the character and its item, so both can be dereferenced. Both
    // charges are read before the level changes.
    OwnedBattleCharaData& chara = *game.FindOwnedBattleChara(charaId);
    game.ConsumeItem(chara.CommonLvupItem(), chara.RequiredCommonLvupItemQuantity());
    game.ConsumeItem(*chara.EachLvupItem(), chara.RequiredEachLvupItemQuantity());
    chara.LevelUp();
    AchievementManager::Instance().CheckBattleCharaLv(chara.id, chara.lv, chara.reviveCount);
    return true;
}

} // namespace Sorvanta
