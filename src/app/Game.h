#pragma once

#include <string>

namespace Sorvanta {

/// Lets data files name every component of the game. Tools that only load content need no more than this.
void RegisterComponents();

/// Puts the game together in a fresh engine: its components, and the hooks by which low floors reach high ones.
void InstallGame();

/// Makes what has to exist before any scene, then loads the first one.
void StartGame(std::string firstScene = "Boot");

} // namespace Sorvanta
