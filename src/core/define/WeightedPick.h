#pragma once

#include "core/define/Saturating.h"
#include "platform/system/Random.h"

#include <functional>
#include <ranges>

namespace CommonLibrary {

/// Draws below the sum of the weights and takes the first item whose running sum exceeds the draw.
/// Null when no item has a weight above 0.
template <std::ranges::forward_range Items, class WeightOf>
const std::ranges::range_value_t<Items>* PickWeighted(const Items& items, WeightOf weightOf)
{
    const auto weight = [&](const auto& item) { return std::max<int>(0, std::invoke(weightOf, item)); };
    int total = 0;
    for (const auto& item : items)
        total = SaturatingAdd(total, weight(item));
    int rest = Platform::Random::Global().Range(0, total);
    for (const auto& item : items) {
        rest -= weight(item);
        if (rest < 0)
            return &item;
    }
    return nullptr;
}

} // namespace CommonLibrary
