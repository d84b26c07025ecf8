#pragma once

#include "content-check/rules/Report.h"

/// What the game counts on in its content. docs/content-authoring.md lists the rules in words.
namespace Sorvanta::ContentCheck {

/// Applies every rule. It needs a running engine with the game and its development tools installed.
std::vector<std::string> FindProblems();

/// Loads the tables with the game's loader and applies every rule that needs nothing but them.
/// Returns false, having checked nothing else, when they do not load.
bool CheckTables(Report& report);

// The parts of CheckTables.
void CheckKeys(Report& report);
void CheckFixedRows(Report& report);
void CheckCards(Report& report);
void CheckCharacters(Report& report);
void CheckEnemies(Report& report);
void CheckQuests(Report& report);
void CheckShops(Report& report);
void CheckAchievements(Report& report);
void CheckHome(Report& report);

// The rules that read other assets, and need the tables to be loaded.
void CheckAssetKeys(Report& report);
void CheckPictures(Report& report);
void CheckCameraWorks(Report& report);
void CheckStories(Report& report);
void CheckLayouts(Report& report);
void CheckTexts(Report& report);

} // namespace Sorvanta::ContentCheck
