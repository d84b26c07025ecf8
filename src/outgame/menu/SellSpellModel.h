#pragma once

#include "content/records/SpellData.h"
#include "core/state/SettingInfo.h"

namespace Sorvanta {

/// The owned cards in the order that the player chose, and which of them are picked for sale.
class SellSpellModel {
public:
    /// One owned card.
    struct SellSpellData {
        explicit SellSpellData(const OwnedSpellData& card);

        SpellData spellData;
        bool isSelected = false;

        int SpellId() const { return spellData.id; }
        int Rarity() const;
        int64_t ObtainedTime() const { return spellData.OwnedSpellData()->obtainedTime; }
        /// A deck holds it, so it cannot be sold.
        bool IsEquiped() const { return spellData.OwnedSpellData()->charaId > 0; }
        void SwitchSelected() { isSelected = !isSelected; }
    };

    /// Lists the cards in the order that was last chosen.
    void Initialize();
    /// Lists the cards anew, with none selected.
    void SetData();
    std::vector<SellSpellData> GetOrderedSellSpellList(std::vector<SellSpellData> cards) const;
    /// Says whether the card is selected now; one that is not listed never is.
    bool SwitchSelected(int spellId);
    /// Goes on to the next order and remembers it. The list follows at the next `SetData`.
    void ShiftSortType();

    const std::vector<SellSpellData>& SellSpellList() const { return sellSpellList; }
    int SpellCount() const { return static_cast<int>(sellSpellList.size()); }
    bool HasSelectedSpell() const;
    /// In the list's order.
    std::vector<SpellData> SelectedSpells() const;
    std::string_view SortTypeString() const;

private:
    SpellSortType sortType = SpellSortType::IdAsc;
    std::vector<SellSpellData> sellSpellList;
};

} // namespace Sorvanta
