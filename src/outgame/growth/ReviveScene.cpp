/*
 * Compares a character before and after a revival, and carries the revival out. SetUp fills the
 * screen once, with no watches, because a successful revival ends the screen. ReviveChara then
 * starts the closing effect, whose end leads back to the previous screen.
 */
#include "outgame/growth/ReviveScene.h"

#include "core/scenes/SequenceManager.h"
#include "core/ui/CharaSummary.h"
#include "core/ui/items/ItemIcon.h"
#include "outgame/growth/GrowthEffects.h"
#include "outgame/growth/GrowthSteps.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void ReviveScene::Describe(Fields<ReviveScene>& fields)
{
    fields.Inherit<GrowthSceneBase>();
    fields.Require("lvBeforeText", &ReviveScene::lvBeforeText);
    fields.Require("lvAfterText", &ReviveScene::lvAfterText);
    fields.Require("beforeTexts", &ReviveScene::beforeTexts);
    fields.Require("afterTexts", &ReviveScene::afterTexts);
    fields.Require("reviveCommonItemIcon", &ReviveScene::reviveCommonItemIcon);
    fields.Require("reviveEachItemIcon", &ReviveScene::reviveEachItemIcon);
    fields.Require("reviveButton", &ReviveScene::reviveButton);
    fields.Require("maxLvRequiredText", &ReviveScene::maxLvRequiredText);
    fields.Require("reviveEffectTemplate", &ReviveScene::reviveEffectTemplate);
}

void ReviveScene::SetUp(const OwnedBattleCharaData& chara)
{
    // The history can lead back here after the last revival, when there is no next one to show.
    const std::string present = LevelText(chara.lv, chara.reviveCount);
    lvBeforeText->SetText(present);
    // A character with 2 revivals is shown after the next one as level 1 with 3. At the last
    // revival, both sides show the same level.
    lvAfterText->SetText(chara.IsMaxReviveCount() ? present : LevelText(1, chara.reviveCount + 1));
    for (CharaStat stat : charaStats) {
        beforeTexts[stat]->SetNumber(chara.Stat(stat));
        afterTexts[stat]->SetNumber(chara.StatAfterRevive(stat));
    }

    const auto [commonItem, eachItem] = ReviveCost(chara);
    // The quantity is what the revival needs, as worked out by ReviveCost.
    reviveCommonItemIcon->SetUpAsUse(commonItem, commonItem.quantity, true);
    reviveEachItemIcon->SetUpAsUse(eachItem, eachItem.quantity, true);
    // ReviveCost gives an empty item when the character has none of its own, so that icon is
    // hidden after it is set up.
    reviveEachItemIcon->Object().SetActive(chara.EachReviveItem().has_value());
    // The notice shows only below the highest level, where it tells why the button is disabled.
    maxLvRequiredText->Object().SetActive(!chara.IsMaxLv());
    reviveButton->SetInteractable(CanRevive(chara));
    OnClick(reviveButton, [this] { ReviveChara(); });
}

void ReviveScene::ReviveChara()
{
    // Revive checks the character and the stock once more, so the state of the button is not
    // relied on.
    if (!Revive(charaId))
        return;
    isDataChanged = true;
    // Going back waits for the end of the effect. The lambda captures nothing, so it does not
    // depend on this scene.
    reviveEffectTemplate.Instantiate(effectHolderTr)->SetUp([] { SequenceManager::Instance().Back(); });
    ClearDesk();
}

} // namespace Sorvanta
