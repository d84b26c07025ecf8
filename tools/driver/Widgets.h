#pragma once

#include "platform/base/Result.h"
#include "platform/scene/GameObject.h"

/// What a player can see and touch, for the play driver.
namespace Harness::Widgets {

/// The active objects that a driver's path names, in the order of the tree.
std::vector<Platform::GameObject*> Match(std::string_view path);

/// Where a finger would work the control on, above or else below the object, or why it cannot.
Platform::Result<Platform::Vector2> Reach(const Platform::GameObject& object);

/// The objects of all the controls that a finger can work now.
std::vector<Platform::GameObject*> InReach();

std::string TextOf(const Platform::GameObject& object);

} // namespace Harness::Widgets
