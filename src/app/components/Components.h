#pragma once

/// The one list of the components that scenes and templates may name, in a file for each part of the game.
namespace Sorvanta {

void RegisterWidgetComponents();
void RegisterServiceComponents();
void RegisterStageComponents();
void RegisterBattleUIComponents();
void RegisterHomeComponents();
void RegisterMenuComponents();
void RegisterGrowthComponents();
void RegisterOutgameComponents();
void RegisterDeckComponents();

} // namespace Sorvanta
