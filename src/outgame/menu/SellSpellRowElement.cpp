/*
 * Binds the model's cards to the reused views of the grid. A row passes its share of the cards on
 * to its elements, and each element shows its card's state and listens for taps only if no deck
 * holds the card.
 */
#include "outgame/menu/SellSpellRowElement.h"

#include "outgame/CardGrid.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void SellSpellListElement::Describe(Fields<SellSpellListElement>& fields)
{
    fields.Require("spellIcon", &SellSpellListElement::spellIcon);
    fields.Require("disableObj", &SellSpellListElement::disableObj);
}

void SellSpellListElement::SetUp(const SellSpellModel::SellSpellData& sellSpellData, Action onClicked)
{
    // The view may still listen on behalf of the card it showed before. A card held by a deck sets
    // no new subscription, so without this its taps would reach the old handler.
    taps.Dispose();
    spellId = sellSpellData.SpellId();
    spellIcon->SetUp(sellSpellData.spellData, true, true);
    if (!sellSpellData.IsEquiped())
        taps = Listen(spellIcon->OnButtonClickAsObservable(), std::move(onClicked));
    spellIcon->SetSelected(sellSpellData.isSelected);
    disableObj->SetActive(sellSpellData.IsEquiped());
}

void SellSpellRowElement::Describe(Fields<SellSpellRowElement>& fields)
{
    fields.Require("elements", &SellSpellRowElement::elements);
}

void SellSpellRowElement::SetData(std::span<const SellSpellModel::SellSpellData> sellSpellDatas,
                                  SellSpellModel& sellSpellModel, const Action& onClicked)
{
    CardGrid::FillRow(elements, sellSpellDatas, sellSpellModel, onClicked);
}

} // namespace Sorvanta
