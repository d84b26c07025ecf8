#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Action.h"
#include "platform/base/Ref.h"

#include <algorithm>
#include <span>
#include <vector>

/// What the scrolling grids in which spell cards are selected have in common.
namespace Sorvanta::CardGrid {

inline constexpr float rowHeight = 140;

/// Cards that fill their last row are followed by an empty one.
constexpr int RowCount(int cardCount, int cardsPerRow)
{
    return cardCount / cardsPerRow + 1;
}

template <class Card>
std::span<const Card> CardsOfRow(const std::vector<Card>& cards, int row, int cardsPerRow)
{
    const auto rest = std::span(cards).subspan(std::min<size_t>(row * cardsPerRow, cards.size()));
    return rest.first(std::min<size_t>(cardsPerRow, rest.size()));
}

/// Shows a card in each cell, and hides the cells that are left over. A tap switches the card's selection in the model,
/// which must outlive the cells, and then calls `onClicked`.
template <class Cell, class Card, class Model>
void FillRow(const std::vector<Ref<Cell>>& cells, std::span<const Card> cards, Model& model, const Action& onClicked)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = *cells[i];
        cell.Object().SetActive(i < cards.size());
        if (i >= cards.size())
            continue;
        cell.SetUp(cards[i], [&cell, &model, spellId = cards[i].SpellId(), onClicked] {
            cell.SpellIcon().SetSelected(model.SwitchSelected(spellId));
            onClicked();
        });
    }
}

} // namespace Sorvanta::CardGrid
