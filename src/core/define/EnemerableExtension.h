#pragma once

#include "core/base/Namespaces.h"
#include "platform/system/Random.h"

#include <ranges>
#include <utility>
#include <vector>

namespace CommonLibrary::EnemerableExtension {

/// The elements in a fresh random order. It does not draw from the global generator.
template <std::ranges::forward_range Sequence>
auto Shuffle(const Sequence& sequence)
{
    std::vector<std::ranges::range_value_t<Sequence>> elements(std::ranges::begin(sequence),
                                                               std::ranges::end(sequence));
    Random::Shuffler().Shuffle(elements);
    return elements;
}

/// Each element with its position, from 0.
template <std::ranges::forward_range Sequence>
auto Indexed(const Sequence& sequence)
{
    std::vector<std::pair<std::ranges::range_value_t<Sequence>, int>> pairs;
    for (const auto& element : sequence)
        pairs.emplace_back(element, static_cast<int>(pairs.size()));
    return pairs;
}

} // namespace CommonLibrary::EnemerableExtension
