/*
 * Lets the player add sorcery steps to a plan, reset them or fix them. The buttons change only the
 * plan, and the watches on it redraw the rows and switch the fix and reset buttons. Fix applies
 * the plan and plays the closing effect, whose end leads back to the previous screen.
 */
#include "outgame/growth/SorceryUpScene.h"

#include "core/scenes/SequenceManager.h"
#include "core/ui/items/ItemIcon.h"
#include "outgame/growth/GrowthEffects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void SorceryUpScene::Describe(Fields<SorceryUpScene>& fields)
{
    fields.Inherit<GrowthSceneBase>();
    fields.Require("statTexts", &SorceryUpScene::statTexts);
    fields.Require("plusButtons", &SorceryUpScene::plusButtons);
    fields.Require("plusButtonTexts", &SorceryUpScene::plusButtonTexts);
    fields.Require("plusItemIcons", &SorceryUpScene::plusItemIcons);
    fields.Require("fixButton", &SorceryUpScene::fixButton);
    fields.Require("resetButton", &SorceryUpScene::resetButton);
    fields.Require("sorceryUpEffectTemplate", &SorceryUpScene::sorceryUpEffectTemplate);
}

void SorceryUpScene::SetUp(const OwnedBattleCharaData& chara)
{
    // The plan must be filled before the rows are set up, because they read their costs from it,
    // and before the reset button copies it.
    plan = SorceryPlan(chara);
    for (CharaStat stat : charaStats)
        SetUpStat(chara, stat);

    Watch([this] { return plan.HasSteps(); },
          [this](bool hasSteps) {
              fixButton->SetInteractable(hasSteps);
              resetButton->SetInteractable(hasSteps);
          });
    OnClick(fixButton, [this] { Fix(); });
    // The lambda keeps a copy of the plan from before any step. Assigning it back drops all steps
    // at once, and the watches then redraw the rows that changed.
    OnClick(resetButton, [this, untouched = plan] { plan = untouched; });
}

void SorceryUpScene::SetUpStat(const OwnedBattleCharaData& chara, CharaStat stat)
{
    // The number leaves the sorcery bonus out, because the bonus stands on the plus button as "+3"
    // for a TempPlus of 3.
    statTexts[stat]->SetNumber(chara.StatWithoutPlus(stat));
    plusItemIcons[stat]->SetUpAsUse(chara.SorceryItem(stat), plan.RequiredSorceryItemQuantity(stat), true);
    // Both a new step and a reset change TempPlus, so this one watch covers the two.
    Watch([this, stat] { return plan.TempPlus(stat); }, [this, stat] { ShowStep(stat); });
    const auto addStep = [this, stat] { plan.AddStep(stat); };
    OnClick(plusButtons[stat], addStep, repeatThrottleFrames);
}

void SorceryUpScene::ShowStep(CharaStat stat)
{
    plusButtonTexts[stat]->SetText(fmt::format("+{}", plan.TempPlus(stat)));
    plusButtons[stat]->SetInteractable(plan.CanAddStep(stat));
    // The first value is the stock left after the planned steps, not the whole stock: with 10 held
    // and 4 set aside, it is 6.
    plusItemIcons[stat]->UpdateUseQuantity(plan.RestItemQuantity(stat), plan.RequiredSorceryItemQuantity(stat));
}

void SorceryUpScene::Fix()
{
    // A successful Fix empties the plan, so a repeat without new steps ends here and starts no
    // second effect.
    if (!plan.Fix())
        return;
    isDataChanged = true;
    sorceryUpEffectTemplate.Instantiate(effectHolderTr)->SetUp([] { SequenceManager::Instance().Back(); });
    ClearDesk();
}

} // namespace Sorvanta
