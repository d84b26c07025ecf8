/*
 * Fills a gacha tab with the name from its table row and leaves it unselected until SetSelected is
 * called.
 */
#include "outgame/gacha/GachaGroupListElement.h"

#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void GachaGroupListElement::Describe(Fields<GachaGroupListElement>& fields)
{
    fields.Require("button", &GachaGroupListElement::button);
    fields.Require("nameText", &GachaGroupListElement::nameText);
    fields.Require("selectedObj", &GachaGroupListElement::selectedObj);
}

void GachaGroupListElement::SetUp(const Excel::GachaGroupMaster::Param& data)
{
    nameText->SetText(data.name);
    // Set explicitly, so the tab does not depend on how its mark was left in the layout.
    SetSelected(false);
}

} // namespace Sorvanta
