#pragma once

#include <algorithm>
#include <vector>

namespace Sorvanta {

/// Adds an id to a list that holds each id once, in first-seen order.
inline void AddDistinct(std::vector<int>& ids, int id)
{
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

template <class Range>
void AddAllDistinct(std::vector<int>& ids, const Range& more)
{
    for (const int id : more)
        AddDistinct(ids, id);
}

} // namespace Sorvanta
