#pragma once

#include "platform/base/Math.h"
#include "platform/base/Result.h"

namespace Platform {

/// A layout's `anchor` attribute: the anchors, and the pivot that goes with them.
struct Anchoring {
    Rect anchors;
    Vector2 pivot{0.5f};
};

/// A name such as "top-left" or "bottom-stretch", or the anchors as two or four numbers.
Status ParseValue(std::string_view text, Anchoring& value);

} // namespace Platform
