#pragma once

#include "platform/base/Enum.h"

namespace Sorvanta {

/// The light and weather preset of a field.
NAMED_ENUM(EnvironmentType, None = 0, Noon = 1, Evening = 2, Night = 3, RainyNoon = 4, SnowyNoon = 5, RainyEvening = 6,
           SnowyEvening = 7, RainyNight = 8, SnowyNight = 9, UnderGround = 101, UnderGroundPurpleAura = 102,
           UnderGroundSnow = 103);

/// The page that a help entry belongs to.
NAMED_ENUM(HelpType, None = 0, Battle = 1, SpellDeck = 2);

} // namespace Sorvanta
