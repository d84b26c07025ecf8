#pragma once

#include "platform/base/Enum.h"

namespace Sorvanta {

/// The motions that a character can be asked for.
NAMED_ENUM(CharaAnimationType, None = 0, HomeIdle = 1, BattleIdle = 2, Attack1 = 3, Attack2 = 4, Magic = 5, Damaged = 6,
           Stunned = 7, Revive = 8, Sick = 9, Win = 21);

} // namespace Sorvanta
