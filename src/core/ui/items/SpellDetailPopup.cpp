/*
 * Passes the popup's widgets to SpellSummary, which does all the filling. Describe names the same
 * widgets so that they can be bound, and that has to be done before SetUp dereferences them.
 */
#include "core/ui/items/SpellDetailPopup.h"

#include "core/ui/items/SpellSummary.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void SpellDetailPopup::Describe(Fields<SpellDetailPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("titleText", &SpellDetailPopup::titleText);
    fields.Require("charaImage", &SpellDetailPopup::charaImage);
    fields.Require("attributeImage", &SpellDetailPopup::attributeImage);
    fields.Require("categoryText", &SpellDetailPopup::categoryText);
    fields.Require("powerGroupObj", &SpellDetailPopup::powerGroupObj);
    fields.Require("powerText", &SpellDetailPopup::powerText);
    fields.Require("mpGroupObj", &SpellDetailPopup::mpGroupObj);
    fields.Require("mpText", &SpellDetailPopup::mpText);
    fields.Require("descriptionText", &SpellDetailPopup::descriptionText);
}

void SpellDetailPopup::SetUp(const SpellData& data)
{
    // The order must match the members of SpellSummary. Several neighbours have the same type, so
    // two swapped texts would still compile and just show in each other's place.
    SpellSummary{*titleText, *charaImage, *attributeImage, *categoryText,   *powerGroupObj,
                 *powerText, *mpGroupObj, *mpText,         *descriptionText}
        .Show(data);
}

} // namespace Sorvanta
