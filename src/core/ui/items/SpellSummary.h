#pragma once

#include "content/records/SpellData.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// The widgets that explain a spell card. A view gathers its own into one of these to fill them.
struct SpellSummary {
    /// The result is the load of the character's picture; a view that goes on to another card disposes it.
    Subscription Show(const SpellData& spell) const;

    Text& nameText;
    /// Shows whoever the card belongs to, and nothing for a card that is anyone's.
    Image& charaImage;
    Image& attributeImage;
    Text& categoryText;
    GameObject& powerGroupObj;
    Text& powerText;
    GameObject& mpGroupObj;
    Text& mpText;
    Text& descriptionText;
};

} // namespace Sorvanta
