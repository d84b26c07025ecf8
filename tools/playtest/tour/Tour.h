#pragma once

#include "driver/Shortcuts.h"

namespace Playtest {

/// One walk through a part of the game, in a fresh game of its own.
struct Walk {
    /// Saves the screen as "<root>/<folder>/<name>.png", prints what is wrong with its layout, and adds the lines of
    /// its texts to `lines`.
    void Shot(std::string_view name);

    Harness::PlayDriver game;
    std::filesystem::path root;
    /// Below `root`.
    std::filesystem::path folder;
    std::ostream& lines;
    /// How many faults of layout its pictures have shown.
    size_t faultCount = 0;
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
