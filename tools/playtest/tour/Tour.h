#pragma once

#include "driver/Shortcuts.h"

namespace Playtest {

/// One walk through a part of the game, in a fresh game of its own.
struct Walk {
    /// Saves the screen as "<folder>/<name>.png".
    void Shot(std::string_view name) { game.Screenshot(folder / fmt::format("{}.png", name)); }

    Harness::PlayDriver game;
    std::filesystem::path folder;
};

// The walks, a file for each; Tour.cpp lists them.
void WalkStart(Walk& walk);
void WalkHome(Walk& walk);
void WalkQuests(Walk& walk);
void WalkExchange(Walk& walk);
void WalkMenu(Walk& walk);
void WalkBattle(Walk& walk);
void WalkDecks(Walk& walk);
void WalkSelling(Walk& walk);
void WalkCloud(Walk& walk);
void WalkPrototype(Walk& walk);
void WalkServices(Walk& walk);
void WalkWidgets(Walk& walk);
void WalkGacha(Walk& walk);
void WalkGrowth(Walk& walk);
void WalkDevtools(Walk& walk);

} // namespace Playtest
