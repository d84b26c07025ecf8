#pragma once

#include <algorithm>
#include <span>
#include <vector>

/// How the scrolling grids of spell cards divide their cards into rows.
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

} // namespace Sorvanta::CardGrid
