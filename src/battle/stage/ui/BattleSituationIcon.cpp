/*
 * Keeps a unit's row of situation icons in step with its state. Each update checks the five kinds
 * against the icons that exist and creates or destroys just the ones that differ, so icons that
 * stay are not rebuilt and keep their places.
 */
#include "battle/stage/ui/BattleSituationIcon.h"

#include "content/loading/CommonResourceManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"

namespace Sorvanta {

void BattleSituationIcon::Describe(Fields<BattleSituationIcon>& fields)
{
    fields.Require("iconImage", &BattleSituationIcon::iconImage);
}

void BattleSituationIcon::SetUp(IconType iconType)
{
    // A kind without a sprite set leaves the template's picture in place.
    if (const auto* set = CommonResourceManager::Instance().battleIconSpriteInfo.GetIconSpriteSet(iconType))
        iconImage->sprite = set->iconSprite;
}

void BattleSituationIcons::Describe(Fields<BattleSituationIcons>& fields)
{
    fields.Require("situationIconHolderTr", &BattleSituationIcons::situationIconHolderTr);
    fields.Require("situationIconTemplate", &BattleSituationIcons::situationIconTemplate);
}

void BattleSituationIcons::UpdateSituationIcon(const BattleUnitState& unit)
{
    UpdateSituationIcon(IconType::Buff, unit.HasBuff());
    UpdateSituationIcon(IconType::Debuff, unit.HasDebuff());
    UpdateSituationIcon(IconType::Paralysis, unit.IsParalysis());
    UpdateSituationIcon(IconType::Poison, unit.IsPoison());
    UpdateSituationIcon(IconType::Depression, unit.IsDepression());
}

void BattleSituationIcons::UpdateSituationIcon(IconType iconType, bool isActive)
{
    // The first look-up of a kind adds an empty reference, which reads as no icon.
    Ref<BattleSituationIcon>& icon = situationIconDict[iconType];
    if (icon && !isActive) {
        // The entry stays in the map: its reference reads as empty once the icon is gone, so the
        // kind can return later with a new icon.
        icon->Object().Destroy();
    } else if (!icon && isActive) {
        icon = situationIconTemplate.Instantiate(situationIconHolderTr);
        if (icon)
            icon->SetUp(iconType);
    }
}

} // namespace Sorvanta
