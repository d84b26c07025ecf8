#pragma once

#include "content/records/SpellData.h"
#include "core/base/Namespaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// What the item and spell widgets have in common.
namespace Sorvanta {

void ShowRarity(int rarity, Text& rarityText, Image& rarityFrameImage);

/// Shows a figure in its group, or hides the group when there is none.
void ShowFigure(std::optional<int> figure, GameObject& group, Text& text);

/// An attack card's power; none for any other.
std::optional<int> PowerOf(const SpellData& spell);
/// The MP that a card costs; none for a passive one.
std::optional<int> MpCostOf(const SpellData& spell);

} // namespace Sorvanta
