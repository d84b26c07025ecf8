#pragma once

#include "platform/base/Result.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/Surface.h"

#include <functional>
#include <span>

namespace Platform {
class Canvas;
class Widget;
} // namespace Platform

/// What a player can see and touch, for the play driver.
namespace Harness::Widgets {

/// The active objects that a driver's path names, in the order of the tree.
std::vector<Platform::GameObject*> Match(std::string_view path);

/// Where a finger would work the control on, above or else below the object, or why it cannot.
Platform::Result<Platform::Vector2> Reach(const Platform::GameObject& object);

/// The objects of all the controls that a finger can work now.
std::vector<Platform::GameObject*> InReach();

std::string TextOf(const Platform::GameObject& object);

/// Calls `visit(widget, surface, canvas)` for every widget of the canvases, from the bottom to the top, as the
/// interface walks them to draw them, with `canvas` the place of its canvas in the list. Nothing outside `bounds`
/// shows.
void WalkDrawn(std::span<const Platform::Canvas* const> canvases, const Platform::Rect& bounds,
               const std::function<void(Platform::Widget&, const Platform::Surface&, size_t)>& visit);

} // namespace Harness::Widgets
