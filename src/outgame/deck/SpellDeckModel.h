#pragma once

#include "content/records/SpellData.h"

namespace Sorvanta {

/// The working copy of one character's deck. The owned cards do not change until `Apply`.
class SpellDeckModel {
public:
    /// One card that the character may use.
    struct DeckSpellData {
        /// The spell is one that was made from an owned card.
        DeckSpellData(SpellData spell, int selectedCharaId);

        SpellData spellData;
        int64_t ownedSpellDataId = 0;
        /// Whose deck holds the card in the working copy, or 0.
        int ownedSpellCharaId = 0;
        bool isSelected = false;

        int SpellId() const { return spellData.id; }
        /// Puts the card into that character's deck, or takes it out.
        void SwitchSelected(int charaId);
        // Neither of these touches a card that another character holds.
        void SetCharaId(int charaId);
        void TakeOffCharaId(int charaId);
    };

    /// Lists the character's deck, and after it the cards in no deck that the character may use.
    void Initialize(int charaId);
    /// Says whether the card is selected now; one that is not listed never is.
    bool SwitchSelected(int spellId);
    /// Writes the working copy to the owned cards, and renews the character's passive bonuses. It does not save.
    void Apply() const;

    int SelectedCharaId() const { return selectedCharaId; }
    const std::vector<DeckSpellData>& DeckSpellList() const { return deckSpellList; }
    int SpellCount() const { return static_cast<int>(deckSpellList.size()); }
    int SelectedSpellCount() const;

private:
    int selectedCharaId = 0;
    std::vector<DeckSpellData> deckSpellList;
};

} // namespace Sorvanta
