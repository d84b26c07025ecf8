#pragma once

#include "core/base/SingletonClass.h"

namespace Sorvanta {

/// The party slot that was chosen on the deck screen, for the screens that it opens.
class CharaModel : public SingletonClass<CharaModel> {
public:
    /// The slot's holder; 0 for an empty slot.
    int SelectedCharaId() const { return selectedCharaId; }
    /// Counted from 1.
    int SelectedDeckNo() const { return selectedDeckNo; }

    void SetSelectedCharaIdAndDeckNo(int charaId, int deckNo)
    {
        selectedCharaId = charaId;
        selectedDeckNo = deckNo;
    }

private:
    int selectedCharaId = 0;
    int selectedDeckNo = 0;
};

} // namespace Sorvanta
