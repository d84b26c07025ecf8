/*
 * Fills a set of widgets owned by some view with the facts of one spell card. The texts, figures
 * and attribute are set at once, while the character's picture arrives later through the
 * subscription that Show returns.
 */
#include "core/ui/items/SpellSummary.h"

#include "content/loading/CommonResourceManager.h"
#include "content/records/RowOrBlank.h"
#include "core/ui/ShowWhenLoaded.h"
#include "core/ui/items/IconParts.h"

namespace Sorvanta {
namespace {

Subscription ShowChara(const SpellData& spell, Image& charaImage)
{
    ResourceLoadManager& loaders = ResourceLoadManager::Instance();
    // The object, not only the picture, so that a layout can close the room that a card of no one's leaves.
    charaImage.Object().SetActive(spell.IsSupportCharaSpell() || spell.IsBattleCharaProperSpell());
    // Support is tested first here and in the category text, so a card that is both kinds counts
    // as support.
    if (spell.IsSupportCharaSpell())
        return ShowWhenLoaded(charaImage, loaders.supportCharaLoader, spell.Master()->supportCharaId,
                              &SupportCharaSpriteInfo::baseSprite);
    if (spell.IsBattleCharaProperSpell())
        return ShowWhenLoaded(charaImage, loaders.battleCharaLoader, spell.Master()->scopeCategory,
                              &BattleCharaSpriteInfo::normalSprite);
    // A card of no one's has nothing to load, and its image object is already hidden.
    return {};
}

} // namespace

Subscription SpellSummary::Show(const SpellData& spell) const
{
    const auto& row = RowOrBlank(spell.Master());
    nameText.SetText(row.name);
    // An attribute without a sprite set leaves the former sprite in place.
    if (const auto* set = CommonResourceManager::Instance().attributeSpriteInfo.GetAttributeSpriteSet(row.attribute))
        attributeImage.sprite = set->letterSprite;
    // Any other card gets an empty text, which also wipes the last card's category.
    categoryText.SetText(spell.IsSupportCharaSpell() ? "Support" : spell.IsPassiveSpell() ? "Passive" : "");
    ShowFigure(PowerOf(spell), powerGroupObj, powerText);
    ShowFigure(MpCostOf(spell), mpGroupObj, mpText);
    descriptionText.SetText(row.description);
    return ShowChara(spell, charaImage);
}

} // namespace Sorvanta
