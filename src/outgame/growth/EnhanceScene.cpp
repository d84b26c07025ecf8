/*
 * Shows a character's level, stats and level cost, and raises the level on each press. SetUp
 * builds the icons and buttons once; after that, a successful RaiseLevel adds one to
 * updateStatusCounter, and the watch on that counter calls UpdateStatus. The figures are therefore
 * read again from the owned data and not passed along.
 */
#include "outgame/growth/EnhanceScene.h"

#include "core/scenes/SequenceManager.h"
#include "core/ui/CharaSummary.h"
#include "core/ui/items/ItemIcon.h"
#include "outgame/growth/GrowthEffects.h"
#include "outgame/growth/GrowthSteps.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void EnhanceScene::Describe(Fields<EnhanceScene>& fields)
{
    fields.Inherit<GrowthSceneBase>();
    fields.Require("lvText", &EnhanceScene::lvText);
    fields.Require("statTexts", &EnhanceScene::statTexts);
    fields.Require("passiveTexts", &EnhanceScene::passiveTexts);
    fields.Require("statusAnimator", &EnhanceScene::statusAnimator);
    fields.Require("lvUpButton", &EnhanceScene::lvUpButton);
    fields.Require("lvUpCommonItemIcon", &EnhanceScene::lvUpCommonItemIcon);
    fields.Require("lvUpEachItemIcon", &EnhanceScene::lvUpEachItemIcon);
    fields.Require("enhanceEffectTemplate", &EnhanceScene::enhanceEffectTemplate);
    fields.Require("reviveButton", &EnhanceScene::reviveButton);
    fields.Require("sorceryUpButton", &EnhanceScene::sorceryUpButton);
}

void EnhanceScene::UpdateStatus()
{
    // The character is looked up on each update, so the figures include the level that was just
    // gained.
    const OwnedBattleCharaData* chara = OwnedCharaData();
    if (!chara)
        return;
    lvText->SetText(LevelText(chara->lv, chara->reviveCount));
    for (CharaStat stat : charaStats) {
        statTexts[stat]->SetNumber(chara->Stat(stat));
        passiveTexts[stat]->SetText(fmt::format("+{}", chara->Passive(stat)));
        // A stat without a passive bonus hides its text, which would otherwise read as a bonus of
        // nothing.
        passiveTexts[stat]->Object().SetActive(chara->HasPassive(stat));
    }
    // Here quantity is the amount that the next level needs, not the player's stock. At the
    // highest level both are 0, and CanLevelUp still disables the button, since it tests the level
    // as well as the cost.
    const auto [commonItem, eachItem] = LevelUpCost(*chara);
    lvUpCommonItemIcon->UpdateUseQuantity(commonItem, commonItem.quantity);
    lvUpEachItemIcon->UpdateUseQuantity(eachItem, eachItem.quantity);
    lvUpButton->SetInteractable(CanLevelUp(*chara));
}

void EnhanceScene::SetUp(const OwnedBattleCharaData& chara)
{
    const auto [commonItem, eachItem] = LevelUpCost(chara);
    // SetUpAsUse ties each icon to its item once. UpdateStatus later changes only the quantities,
    // so the items themselves are taken to stay the same while the screen is open.
    lvUpCommonItemIcon->SetUpAsUse(commonItem, commonItem.quantity, true);
    lvUpEachItemIcon->SetUpAsUse(eachItem, eachItem.quantity, true);
    Watch([this] { return updateStatusCounter; }, [this] { UpdateStatus(); });
    // The throttle of 5 frames lets the player tap repeatedly while keeping two levels from being
    // raised in adjacent frames.
    OnClick(lvUpButton, Bound(&EnhanceScene::RaiseLevel), repeatThrottleFrames);

    reviveButton->Object().SetActive(!chara.IsMaxReviveCount());
    OnClick(reviveButton, [] { SequenceManager::Instance().ChangeScene(SceneType::Revive); });
    OnClick(sorceryUpButton, [] { SequenceManager::Instance().ChangeScene(SceneType::SorceryUp); });
}

void EnhanceScene::RaiseLevel()
{
    // LevelUp checks again and charges by itself. When it refuses, nothing has changed, so there
    // is no redraw, no effect and no mark for changed data.
    if (!LevelUp(charaId))
        return;
    isDataChanged = true;
    ++updateStatusCounter;
    statusAnimator->Play("Raise");
    // Each level gets its own burst, and bursts may overlap, since each one removes itself.
    enhanceEffectTemplate.Instantiate(effectHolderTr)->SetUp();
}

} // namespace Sorvanta
