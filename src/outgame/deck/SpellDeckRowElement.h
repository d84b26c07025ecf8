#pragma once

#include "core/ui/items/SpellIcon.h"
#include "outgame/deck/SpellDeckModel.h"

#include <span>

namespace Sorvanta {

/// One card of the deck editor's grid. It is reused as the grid scrolls.
class SpellDeckListElement : public View {
public:
    void SetUp(const SpellDeckModel::DeckSpellData& deckSpellData, Action onClicked);
    static void Describe(Fields<SpellDeckListElement>& fields);

    Sorvanta::SpellIcon& SpellIcon() const { return *spellIcon; }

private:
    Ref<Sorvanta::SpellIcon> spellIcon;

    Subscription taps;
};

/// A row of that grid.
class SpellDeckRowElement : public View {
public:
    static constexpr int iconCount = 5;

    /// `onClicked` runs after a tap has put a card into the model's deck or taken it out.
    void SetData(std::span<const SpellDeckModel::DeckSpellData> deckSpellDatas, SpellDeckModel& spellDeckModel,
                 const Action& onClicked);
    static void Describe(Fields<SpellDeckRowElement>& fields);

private:
    std::vector<Ref<SpellDeckListElement>> elements;
};

} // namespace Sorvanta
