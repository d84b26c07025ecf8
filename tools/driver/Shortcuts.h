#pragma once

#include "core/define/Enumerations.h"
#include "core/scenes/SceneType.h"
#include "driver/PlayDriver.h"

/// Ways to a place or a state that a test is not about. They go round the screens, but not round the game's rules.
namespace Harness::Shortcuts {

/// Waits for the first scene and the game state, and marks the prologue as read.
void SkipPrologue(PlayDriver& game);
/// Enters the shell, on home unless screens are open.
void EnterHome(PlayDriver& game);
/// Opens a screen over the shell.
void Open(PlayDriver& game, CommonLibrary::SceneType screen);
/// Starts the quest's battle, with its story counted as read, and waits for the curtain to open on it.
void EnterBattle(PlayDriver& game, int questId);
/// Taps an enemy of the battle on show, at the top of its figure, where a finger picks it as the target.
void TapEnemy(PlayDriver& game, int slot);
/// Taps the debug console's control of that name, first opening the console if it is shut, and settles.
void TapConsole(PlayDriver& game, std::string_view name);

/// Counts every quest up to that id as cleared and its story as read, and lets whoever joins on the way join.
void ClearQuestsUpTo(int questId);
void Grant(CommonLibrary::ItemType type, int id, int quantity);
/// Adds collectable cards, in no deck, until that many cards are owned.
void CollectCards(int ownedCount);
void SetLevels(int level);
/// Saves and waits for the files.
void Save();

} // namespace Harness::Shortcuts
