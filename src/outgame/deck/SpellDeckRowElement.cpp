/*
 * Draws one row of the deck editor's grid, passing the model's cards to reusable cells and taps
 * back to the model through CardGrid::FillRow.
 */
#include "outgame/deck/SpellDeckRowElement.h"

#include "outgame/CardGrid.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void SpellDeckListElement::Describe(Fields<SpellDeckListElement>& fields)
{
    fields.Require("spellIcon", &SpellDeckListElement::spellIcon);
}

void SpellDeckListElement::SetUp(const SpellDeckModel::DeckSpellData& deckSpellData, Action onClicked)
{
    // A reused cell may still listen for the card it showed before. Ending that subscription first
    // keeps a tap from switching the earlier card as well.
    taps.Dispose();
    spellIcon->SetUp(deckSpellData.spellData, true, true);
    taps = Listen(spellIcon->OnButtonClickAsObservable(), std::move(onClicked));
    spellIcon->SetSelected(deckSpellData.isSelected);
}

void SpellDeckRowElement::Describe(Fields<SpellDeckRowElement>& fields)
{
    fields.Require("elements", &SpellDeckRowElement::elements);
}

void SpellDeckRowElement::SetData(std::span<const SpellDeckModel::DeckSpellData> deckSpellDatas,
                                  SpellDeckModel& spellDeckModel, const Action& onClicked)
{
    CardGrid::FillRow(elements, deckSpellDatas, spellDeckModel, onClicked);
}

} // namespace Sorvanta
