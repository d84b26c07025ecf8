#pragma once

#include "platform/base/Math.h"

union SDL_Event;

namespace Platform {

/// Hands one event of a window of that size to `Input`, with its position turned into a screen point.
void FeedEvent(const SDL_Event& event, Vector2Int windowSize);

} // namespace Platform
