#pragma once

#include "core/base/Namespaces.h"
#include "core/define/Define.h"
#include "core/define/Saturating.h"

namespace Sorvanta {

/// The saturated sum of what `valueOf` gives for each item.
template <class Range, class Projection>
int SumOf(const Range& items, Projection valueOf)
{
    std::int64_t sum = 0;
    for (const auto& item : items)
        sum += valueOf(item);
    return Saturate(sum);
}

/// The integer share of a maximum, truncated toward zero. Heals and revivals use it; other rates scale as floats.
constexpr int PerMilleOf(int maximum, int rate)
{
    return Saturate(std::int64_t{rate} * maximum / Define::RATE_UNIT);
}

} // namespace Sorvanta
