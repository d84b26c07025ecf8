#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/base/Result.h"

#include <vector>

namespace Platform {

/// How a value travels from one key to the next. `Step` holds the earlier value; `Back` overshoots, then settles.
NAMED_ENUM(Ease, Linear, In, Out, InOut, Back, Step);

/// The eased progress for `t`, which is kept within 0 to 1.
float Eased(Ease ease, float t);

/// Up to four numbers that change over time. In data, keys are `time: numbers [ease]`, parted by semicolons, and the
/// ease is that of the way to its key: "0: 0.8; 0.2: 1 Back". A colour may stand for the numbers, and a value
/// alone is a constant.
struct Curve {
    struct Key {
        float time = 0;
        Vector4 value{0};
        Ease ease = Ease::Linear;
    };

    static Result<Curve> Parse(std::string_view text);

    /// The first number at `time`, or `fallback` when there are no keys. Beyond the keys the nearest one holds.
    float Evaluate(float time, float fallback = 0) const { return keys.empty() ? fallback : Sample(time).x; }
    /// All the numbers at `time`. A key that gave one number has it in every place.
    Vector4 Sample(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    /// In order of time.
    std::vector<Key> keys;
    /// How many numbers the widest key gave.
    int width = 4;
};

} // namespace Platform
