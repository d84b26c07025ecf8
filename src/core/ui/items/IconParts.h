#pragma once

#include "content/records/SpellData.h"
#include "core/base/Namespaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <span>

// What the item and spell widgets have in common.
namespace Sorvanta {

class ItemData;

void ShowRarity(int rarity, Text& rarityText, Image& rarityFrameImage);

/// Each shows the picture once it has loaded. Disposing the result gives the load up.
Subscription ShowItemPicture(const ItemData& item, Image& image);
Subscription ShowSpellPicture(const SpellData& spell, Image& image);
/// Shows one tag for each of a card's targets, as far as there are images. The card's optional effects must be set.
void ShowTargetTags(const SpellData& spell, std::span<const Ref<Image>> tagImages);

/// Shows a figure in its group, or hides the group when there is none.
void ShowFigure(std::optional<int> figure, GameObject& group, Text& text);

/// An attack card's power; none for any other.
std::optional<int> PowerOf(const SpellData& spell);
/// The MP that a card costs; none for a passive one.
std::optional<int> MpCostOf(const SpellData& spell);

} // namespace Sorvanta
