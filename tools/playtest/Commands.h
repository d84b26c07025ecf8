#pragma once

#include <span>
#include <string_view>

/// The subcommands of `playtest`. Each takes the words after its name and gives the exit code.
namespace Playtest {

using Arguments = std::span<const std::string_view>;

/// Plays a script of steps (docs/playtest.md).
int RunScript(Arguments arguments);
/// Writes a picture of every screen.
int RunTour(Arguments arguments);
/// Touches the game at random, and checks it after every frame.
int RunMonkey(Arguments arguments);
/// Fights battle after battle, and fails if memory grows.
int MeasureMemory(Arguments arguments);

/// Plays new saves to the Easy ending and tests the campaign's balance.
int Campaign(Arguments arguments);
/// Pictures templates and models on a lit stage (docs/graphics.md).
int View(Arguments arguments);

} // namespace Playtest
