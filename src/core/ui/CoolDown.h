#pragma once

#include "core/state/PlayerInfo.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// For as long as the button lives: while the player's cool-down with that deadline runs, the button is disabled and
/// the text counts the time down.
void WatchCoolDown(Button& button, Text& restTimeText, Ticks PlayerInfo::*deadline);

} // namespace Sorvanta
