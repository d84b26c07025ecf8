#pragma once

#include <string_view>

namespace Sorvanta {

/// Adds to an installed game what only `sorvanta-dev` has.
void InstallDevelopmentTools();

/// Runs the boot scene's set-up, unless that is the scene which the game is about to start in.
void PrepareFirstScene(std::string_view sceneName);

} // namespace Sorvanta
