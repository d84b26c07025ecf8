#pragma once

#include "core/ui/items/SpellIcon.h"
#include "outgame/menu/SellSpellModel.h"

#include <span>

namespace Sorvanta {

/// One card of the grid of cards to sell. It is reused as the grid scrolls.
class SellSpellListElement : public View {
public:
    /// A card that a deck holds is marked as such, and its taps are ignored.
    void SetUp(const SellSpellModel::SellSpellData& sellSpellData, Action onClicked);
    static void Describe(Fields<SellSpellListElement>& fields);

    Sorvanta::SpellIcon& SpellIcon() const { return *spellIcon; }
    int SpellId() const { return spellId; }

private:
    Ref<Sorvanta::SpellIcon> spellIcon;
    Ref<GameObject> disableObj;

    int spellId = 0;
    Subscription taps;
};

/// A row of that grid.
class SellSpellRowElement : public View {
public:
    static constexpr int iconCount = 4;

    /// `onClicked` runs after a tap has changed the model's selection.
    void SetData(std::span<const SellSpellModel::SellSpellData> sellSpellDatas, SellSpellModel& sellSpellModel,
                 const Action& onClicked);
    static void Describe(Fields<SellSpellRowElement>& fields);

private:
    std::vector<Ref<SellSpellListElement>> elements;
};

} // namespace Sorvanta
