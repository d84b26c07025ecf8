/*
 * Fills the spell detail panel from a caster's state and a spell, and handles its closing. The
 * full set-up writes the content and then passes the callback to the short one, which wires the
 * close button. Closing plays the hiding animation, and the panel is destroyed with it.
 */
#include "battle/stage/ui/BattleSkillDetailUI.h"

#include "core/ui/items/IconParts.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta {

void BattleSkillDetailUI::Describe(Fields<BattleSkillDetailUI>& fields)
{
    fields.Add("mpWarningRate", &BattleSkillDetailUI::mpWarningRate);
    fields.Require("attributeImage", &BattleSkillDetailUI::attributeImage);
    fields.Require("powerObj", &BattleSkillDetailUI::powerObj);
    fields.Require("powerText", &BattleSkillDetailUI::powerText);
    fields.Require("consumeMPObj", &BattleSkillDetailUI::consumeMPObj);
    fields.Require("consumeMPText", &BattleSkillDetailUI::consumeMPText);
    fields.Require("skillNameText", &BattleSkillDetailUI::skillNameText);
    fields.Require("skillDescriptionText", &BattleSkillDetailUI::skillDescriptionText);
    fields.Require("closeButton", &BattleSkillDetailUI::closeButton);
}

void BattleSkillDetailUI::SetUp(const BattleUnitState& charaData, const BattleLogicSpellData& spellData,
                                Action onClosed)
{
    ShowAttribute(*attributeImage, spellData.Attribute());
    // A spell that does not attack passes no figure at all, which keeps it apart from an attack
    // spell with a power of 0.
    ShowFigure(spellData.IsAttackSpell() ? std::optional(spellData.SpellPower()) : std::nullopt, *powerObj, *powerText);
    // A passive spell hides the cost. The text and its colour are still set below, without being
    // seen.
    consumeMPObj->SetActive(!spellData.IsPassiveSpell());
    consumeMPText->SetText(fmt::format("-{}", spellData.MpCost()));
    SetMpColor(charaData.mp, spellData.MpCost());
    skillNameText->SetText(spellData.SpellCardName());
    skillDescriptionText->SetText(spellData.Description());
    SetUp(std::move(onClosed));
}

void BattleSkillDetailUI::SetUp(Action onClosed)
{
    OnClick(closeButton, [this, onClosed = std::move(onClosed)] {
        // The callback runs at the tap, before the hiding animation and not at its end. A call to
        // Hide from elsewhere does not run it.
        Call(onClosed);
        Hide();
    });
}

void BattleSkillDetailUI::Hide(Action onAnimationFinished)
{
    PlayAndDestroy(*this, "Hide", std::move(onAnimationFinished));
}

void BattleSkillDetailUI::SetMpColor(int currentMp, int cost)
{
    ColorMpCost(*consumeMPText, currentMp, cost, mpWarningRate);
}

} // namespace Sorvanta
