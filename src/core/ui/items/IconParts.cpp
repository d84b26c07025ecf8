/*
 * Free functions that fill widgets passed in by the item and spell views, and keep no state of
 * their own. The picture functions hand back a subscription that the caller holds for as long as
 * it wants the load.
 */
#include "core/ui/items/IconParts.h"

#include "content/loading/CommonResourceManager.h"
#include "content/records/BattleDefine.h"
#include "content/records/ItemData.h"
#include "content/records/RowOrBlank.h"
#include "core/ui/ShowWhenLoaded.h"

namespace Sorvanta {

void ShowRarity(int rarity, Text& rarityText, Image& rarityFrameImage)
{
    rarityText.SetNumber(rarity);
    // A rarity without a frame set leaves the frame as it was, though the number still changes.
    if (const auto* set = CommonResourceManager::Instance().rarityFrameSpriteInfo.GetRarityFrameSet(rarity))
        rarityFrameImage.sprite = set->frameSprite;
}

Subscription ShowItemPicture(const ItemData& item, Image& image)
{
    return ShowWhenLoaded(image, ResourceLoadManager::Instance().itemLoader, std::string(item.ResourceName()),
                          &ItemSpriteInfo::iconSprite);
}

Subscription ShowSpellPicture(const SpellData& spell, Image& image)
{
    // The key is generic because the three cases below pass different things: a literal, an effect
    // id and a formatted string.
    const auto load = [&image](const auto& key) {
        auto& loader = ResourceLoadManager::Instance().battleEffectSpriteLoader;
        return ShowWhenLoaded(image, loader, key, &BattleEffectSpriteInfo::iconSprite);
    };
    // The order decides: a passive card takes the common passive picture even if it has a valid
    // effect id.
    if (spell.IsPassiveSpell())
        return load("PassiveSpell");
    if (spell.IsEffectIdValid())
        return load(spell.EffectId());
    // Neither passive nor with an effect of its own, so the picture goes by category: 3 gives
    // "SpellCard03".
    return load(fmt::format("SpellCard{:02}", RowOrBlank(spell.Master()).scopeCategory));
}

void ShowTargetTags(const SpellData& spell, std::span<const Ref<Image>> tagImages)
{
    int count = 0;
    bool isBuff = false;
    // Attack comes first, so an attack card that also has optional effects is tagged by its attack
    // alone. For the others only the first optional effect counts, and a card with neither gets no
    // tags.
    if (spell.IsAttackSpell()) {
        count = spell.EffectQuantity();
    } else if (!spell.OptionalEffectList().empty()) {
        const OptionalEffect& first = spell.OptionalEffectList()[0];
        count = BattleDefine::GetOptionalTargetCount(first.targetType);
        isBuff = first.IsActorSide();
    }
    const SpellTypeSpriteInfo& sprites = CommonResourceManager::Instance().spellTypeSpriteInfo;
    for (int i = 0; i < std::ssize(tagImages); ++i) {
        // With 3 images, a count of 2 enables the first two, and a count of 5 enables all three.
        tagImages[i]->SetEnabled(i < count && !spell.IsPassiveSpell());
        tagImages[i]->sprite = isBuff ? sprites.buffSpellTypeSprite : sprites.attackSpellTypeSprite;
    }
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
