#pragma once

#include "core/ui/popups/PopupBase.h"
#include "outgame/menu/SellSpellModel.h"
#include "platform/ui/RecyclingList.h"

namespace Sorvanta {

class SellSpellRowElement;

/// Shows every owned card, and sells those that the player picks.
class SellSpellPopup : public PopupBase, public RecyclingListSource {
public:
    void SetUp();
    void UpdateSpellCount();
    static void Describe(Fields<SellSpellPopup>& fields);

    int RowCount() const override;
    float RowHeight(int row) const override;
    GameObject& RowView(RecyclingList& list, int row) override;

private:
    void ChangeSortType();
    void AskToSell();
    void Sell(const std::vector<SpellData>& spellDatas);
    /// Brings the grid and the texts in line with a list that was made anew.
    void ShowList();

    Ref<RecyclingList> spellScroller;
    Ref<GameObject> edgeImageTr;
    TemplateOf<SellSpellRowElement> listElementTemplate;
    Ref<Text> spellCountText;
    Ref<Button> sellButton;
    Ref<Text> sortTypeText;
    Ref<Button> changeSortTypeButton;

    bool hasSelectedSpell = false;
    SellSpellModel sellSpellModel;
};

} // namespace Sorvanta
