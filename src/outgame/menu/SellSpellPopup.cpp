/*
 * Runs the selling screen from the grid to the finished sale. The model holds the cards and their
 * marks, the scroller asks this popup for rows, and taps in those rows change the model and then
 * refresh `hasSelectedSpell`. A change of order and a completed sale end alike: the model is
 * rebuilt first, and `ShowList` then brings the screen in line with it.
 */
#include "outgame/menu/SellSpellPopup.h"

#include "core/define/Define.h"
#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/CardGrid.h"
#include "outgame/menu/SellSpellConfirmPopup.h"
#include "outgame/menu/SellSpellRowElement.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int sortThrottleFrames = 15;

} // namespace

void SellSpellPopup::Describe(Fields<SellSpellPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("spellScroller", &SellSpellPopup::spellScroller);
    fields.Require("edgeImageTr", &SellSpellPopup::edgeImageTr);
    fields.Require("listElementTemplate", &SellSpellPopup::listElementTemplate);
    fields.Require("spellCountText", &SellSpellPopup::spellCountText);
    fields.Require("sellButton", &SellSpellPopup::sellButton);
    fields.Require("sortTypeText", &SellSpellPopup::sortTypeText);
    fields.Require("changeSortTypeButton", &SellSpellPopup::changeSortTypeButton);
}

void SellSpellPopup::SetUp()
{
    sellSpellModel.Initialize();
    // The button follows the flag, so code that alters the selection has only to update
    // `hasSelectedSpell`.
    Watch([this] { return hasSelectedSpell; }, [this](bool canSell) { sellButton->SetInteractable(canSell); });
    OnClick(changeSortTypeButton, Bound(&SellSpellPopup::ChangeSortType), sortThrottleFrames);
    OnClick(sellButton, [this] { AskToSell(); });
    spellScroller->SetSource(*this);
    ShowList();
    edgeImageTr->SetAsLastSibling();
}

void SellSpellPopup::UpdateSpellCount()
{
    spellCountText->SetText(fmt::format("{}/{}", sellSpellModel.SpellCount(), Define::MAX_SPELL_QUANTITY));
}

int SellSpellPopup::RowCount() const
{
    return CardGrid::RowCount(sellSpellModel.SpellCount(), SellSpellRowElement::iconCount);
}

float SellSpellPopup::RowHeight(int) const
{
    return CardGrid::rowHeight;
}

GameObject& SellSpellPopup::RowView(RecyclingList& list, int row)
{
    SellSpellRowElement& view = list.TakeRowView(listElementTemplate);
    // The flag is worked out from the whole model after each tap, not from the tapped card: with
    // two cards selected, taking the mark off one must still leave the sale possible.
    view.SetData(CardGrid::CardsOfRow(sellSpellModel.SellSpellList(), row, SellSpellRowElement::iconCount),
                 sellSpellModel, [this] { hasSelectedSpell = sellSpellModel.HasSelectedSpell(); });
    return view.Object();
}

void SellSpellPopup::ChangeSortType()
{
    sellSpellModel.ShiftSortType();
    sellSpellModel.SetData();
    ShowList();
}

void SellSpellPopup::AskToSell()
{
    const std::vector<SpellData> spellDatas = sellSpellModel.SelectedSpells();
    // The chosen cards are captured by value. The local list is gone by the time the player
    // answers, and the sale must cover the same cards that the confirmation counted.
    const Action sell = Bound([this, spellDatas] { Sell(spellDatas); });
    PopupManager::Instance().Open<SellSpellConfirmPopup>()->SetUp(spellDatas, sell);
}

void SellSpellPopup::Sell(const std::vector<SpellData>& spellDatas)
{
    // One save follows the whole batch. The model reads the owned cards again only after that,
    // since a list built before the sales would still hold the sold ones.
    for (const SpellData& spellData : spellDatas)
        GameManager::Instance().SellSpell(spellData);
    SaveWithToast();
    sellSpellModel.SetData();
    ShowList();
}

void SellSpellPopup::ShowList()
{
    spellScroller->Reload();
    UpdateSpellCount();
    sortTypeText->SetText(sellSpellModel.SortTypeString());
    // A list made anew has no marks, so this also turns the sell button off after a sale or a
    // change of order.
    hasSelectedSpell = sellSpellModel.HasSelectedSpell();
}

} // namespace Sorvanta
