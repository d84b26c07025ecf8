#include "outgame/menu/SellSpellRowElement.h"

#include "platform/data/Fields.h"

namespace Sorvanta {

void SellSpellListElement::Describe(Fields<SellSpellListElement>& fields)
{
    fields.Require("spellIcon", &SellSpellListElement::spellIcon);
    fields.Require("disableObj", &SellSpellListElement::disableObj);
}

void SellSpellListElement::SetUp(const SellSpellModel::SellSpellData& sellSpellData, Action onClicked)
{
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
    for (size_t i = 0; i < elements.size(); ++i) {
        SellSpellListElement& cell = *elements[i];
        cell.Object().SetActive(i < sellSpellDatas.size());
        if (i >= sellSpellDatas.size())
            continue;
        cell.SetUp(sellSpellDatas[i], [&cell, &sellSpellModel, onClicked] {
            cell.SpellIcon().SetSelected(sellSpellModel.SwitchSelected(cell.SpellId()));
            onClicked();
        });
    }
}

} // namespace Sorvanta
