/*
 * Keeps a working copy of the owned cards together with a selection mark on each, and puts that
 * copy in one of three orders. `Initialize` takes over the remembered order and must run before
 * the list is read. Selection lives only in the copy, so each rebuild through `SetData` starts
 * with nothing selected.
 */
#include "outgame/menu/SellSpellModel.h"

#include "content/records/RowOrBlank.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

SellSpellModel::SellSpellData::SellSpellData(const OwnedSpellData& card) : spellData(card)
{
    spellData.SetOptionalEffectList();
}

int SellSpellModel::SellSpellData::Rarity() const
{
    return RowOrBlank(spellData.Master()).rarity;
}

void SellSpellModel::Initialize()
{
    sortType = GameManager::Instance().UnsavedSettingInfo().sellSpellSortType;
    SetData();
}

void SellSpellModel::SetData()
{
    const auto& owned = GameManager::Instance().OwnedSpellList();
    sellSpellList = GetOrderedSellSpellList(std::vector<SellSpellData>(owned.begin(), owned.end()));
}

// Takes the cards by value, so the caller's list keeps its order. Cards 7 and 2 of rarity 3 and
// card 5 of rarity 1 become 2, 5, 7 by id, then 5, 2, 7 by rarity.
auto SellSpellModel::GetOrderedSellSpellList(std::vector<SellSpellData> cards) const -> std::vector<SellSpellData>
{
    // The sorts are stable, so the id settles the ties of the second.
    std::ranges::stable_sort(cards, {}, &SellSpellData::SpellId);
    switch (sortType) {
    case SpellSortType::IdAsc: return cards;
    case SpellSortType::RarityAsc: std::ranges::stable_sort(cards, {}, &SellSpellData::Rarity); return cards;
    case SpellSortType::ObtainedTimeDesc:
        std::ranges::stable_sort(cards, std::greater{}, &SellSpellData::ObtainedTime);
        return cards;
    }
    return {};
}

// False has two meanings here: the tap took the mark off, or no listed card has this id.
bool SellSpellModel::SwitchSelected(int spellId)
{
    const auto card = std::ranges::find(sellSpellList, spellId, &SellSpellData::SpellId);
    if (card == sellSpellList.end())
        return false;
    card->SwitchSelected();
    return card->isSelected;
}

void SellSpellModel::ShiftSortType()
{
    using enum SpellSortType;
    // The orders go round: id, rarity, time obtained, then id again.
    sortType = sortType == IdAsc ? RarityAsc : sortType == RarityAsc ? ObtainedTimeDesc : IdAsc;
    GameManager::Instance().UnsavedSettingInfo().sellSpellSortType = sortType;
}

bool SellSpellModel::HasSelectedSpell() const
{
    return std::ranges::any_of(sellSpellList, &SellSpellData::isSelected);
}

std::vector<SpellData> SellSpellModel::SelectedSpells() const
{
    std::vector<SpellData> spells;
    for (const SellSpellData& card : sellSpellList) {
        if (card.isSelected)
            spells.push_back(card.spellData);
    }
    return spells;
}

std::string_view SellSpellModel::SortTypeString() const
{
    switch (sortType) {
    case SpellSortType::IdAsc: return "ID順";
    case SpellSortType::RarityAsc: return "レアリティ順";
    case SpellSortType::ObtainedTimeDesc: return "入手順";
    }
    return "";
}

} // namespace Sorvanta
