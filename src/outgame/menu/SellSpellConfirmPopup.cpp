/*
 * Works out what the chosen cards would bring as one kind of item, shows that beside their number,
 * and hands control back to the caller's callback when the sell button is clicked. No owned card
 * changes here; the sale itself is left to that callback.
 */
#include "outgame/menu/SellSpellConfirmPopup.h"

#include "content/records/RowOrBlank.h"
#include "core/define/Define.h"
#include "core/ui/items/ItemIcon.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr std::string_view confirmMessageFormat = "{0}個のスペルを売却しますか？\n売却した後に操作は取り消せません";

// Each card adds the quantity set for its own rarity, so a mixed choice still ends as a single
// stack. An empty list gives quantity 0.
ItemData YieldOf(const std::vector<SpellData>& spellDatas)
{
    int quantity = 0;
    for (const SpellData& spellData : spellDatas)
        quantity += Define::GetSpellConvertItemQuantity(RowOrBlank(spellData.Master()).rarity);
    return {Define::SPELL_CONVERT_ITEM_TYPE, Define::SPELL_CONVERT_ITEM_ID, quantity};
}

} // namespace

void SellSpellConfirmPopup::Describe(Fields<SellSpellConfirmPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("messageText", &SellSpellConfirmPopup::messageText);
    fields.Require("itemIcon", &SellSpellConfirmPopup::itemIcon);
    fields.Require("sellButton", &SellSpellConfirmPopup::sellButton);
}

void SellSpellConfirmPopup::SetUp(const std::vector<SpellData>& spellDatas, Action onSold)
{
    messageText->SetText(fmt::format(confirmMessageFormat, spellDatas.size()));
    itemIcon->SetUpAsNormal(YieldOf(spellDatas), true, true);
    OnClick(sellButton, [this, onSold = std::move(onSold)] {
        Call(onSold);
        Hide();
    });
}

} // namespace Sorvanta
