#include "core/ui/items/IconParts.h"

#include "content/loading/CommonResourceManager.h"

namespace Sorvanta {

void ShowRarity(int rarity, Text& rarityText, Image& rarityFrameImage)
{
    rarityText.SetNumber(rarity);
    if (const auto* set = CommonResourceManager::Instance().rarityFrameSpriteInfo.GetRarityFrameSet(rarity))
        rarityFrameImage.sprite = set->frameSprite;
}

void ShowFigure(std::optional<int> figure, GameObject& group, Text& text)
{
    group.SetActive(figure.has_value());
    if (figure)
        text.SetNumber(*figure);
}

std::optional<int> PowerOf(const SpellData& spell)
{
    return spell.IsAttackSpell() ? std::optional(spell.SpellPower()) : std::nullopt;
}

std::optional<int> MpCostOf(const SpellData& spell)
{
    return spell.Master() && !spell.IsPassiveSpell() ? std::optional(spell.Master()->cost) : std::nullopt;
}

} // namespace Sorvanta
