/*
 * Fills and starts the overlays that accompany a cast: the spell's name and the close-ups of a
 * caster or a supporter. Each set-up puts its text, sprite or colour in place first and then
 * starts the countdown to the component's own removal, so one instance serves one showing. The
 * supporter's close-up builds on the caster's and adds a coloured band.
 */
#include "battle/stage/ui/BattleCutIns.h"

#include "battle/stage/ui/BattleWidgetParts.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void SpellNameController::Describe(Fields<SpellNameController>& fields)
{
    fields.Add("playerAnimationName", &SpellNameController::playerAnimationName);
    fields.Add("playerSpellCardAnimationName", &SpellNameController::playerSpellCardAnimationName);
    fields.Add("enemyAnimationName", &SpellNameController::enemyAnimationName);
    fields.Add("enemySpellCardAnimationName", &SpellNameController::enemySpellCardAnimationName);
    fields.Require("playerSpellNameText", &SpellNameController::playerSpellNameText);
    fields.Require("playerSpellCardNameText", &SpellNameController::playerSpellCardNameText);
    fields.Require("enemySpellNameText", &SpellNameController::enemySpellNameText);
    fields.Require("enemySpellCardNameText", &SpellNameController::enemySpellCardNameText);
}

// One flag picks both the label and the state, so the text lands on the side whose animation
// plays. With isEnemy true and the default names, enemySpellNameText is written and "ShowEnemy"
// plays.
void SpellNameController::Setup(std::string_view spellName, bool isEnemy)
{
    (isEnemy ? enemySpellNameText : playerSpellNameText)->SetText(spellName);
    PlayAndDestroy(*this, isEnemy ? enemyAnimationName : playerAnimationName);
}

void SpellNameController::SetupAsSpellCard(std::string_view spellName, bool isEnemy)
{
    (isEnemy ? enemySpellCardNameText : playerSpellCardNameText)->SetText(spellName);
    PlayAndDestroy(*this, isEnemy ? enemySpellCardAnimationName : playerSpellCardAnimationName);
}

void BattleCharaCutInController::Describe(Fields<BattleCharaCutInController>& fields)
{
    fields.Require("charaWhiteImage", &BattleCharaCutInController::charaWhiteImage);
    fields.Require("charaImage", &BattleCharaCutInController::charaImage);
}

void BattleCharaCutInController::SetUp(Asset<Sprite> charaSprite)
{
    // The assignment runs from right to left: charaImage takes over the sprite, then
    // charaWhiteImage copies it from there, so both hold the same picture.
    charaWhiteImage->sprite = charaImage->sprite = std::move(charaSprite);
    DestroyAfterState(*this, {});
}

void SupportCharaCutInController::Describe(Fields<SupportCharaCutInController>& fields)
{
    fields.Inherit<BattleCharaCutInController>();
    fields.Require("charaBGImage", &SupportCharaCutInController::charaBGImage);
}

// This hides the base SetUp and does not override it, as neither is virtual. A call through a base
// reference would leave the band's colour unset.
void SupportCharaCutInController::SetUp(const SupportCharaSpriteInfo& spriteInfo)
{
    charaBGImage->color = spriteInfo.bgColor;
    BattleCharaCutInController::SetUp(spriteInfo.cutInSprite);
}

} // namespace Sorvanta
