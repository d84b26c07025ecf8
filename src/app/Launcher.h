#pragma once

#include "platform/base/Action.h"

#include <string>

namespace Sorvanta {

/// Runs the game in a window until the player closes it, and gives the process's exit code. A game that cannot start
/// says why in one line. `installMore` is called once the game has been put together.
int RunInWindow(std::string firstScene = "Boot", const Platform::Action& installMore = {});

} // namespace Sorvanta
