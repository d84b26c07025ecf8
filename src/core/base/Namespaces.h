#pragma once

// Each layer speaks the names of those below it without a prefix.

namespace Platform {
}

/// The reusable layer: game state, saves, sound, transitions, localization, stories.
namespace CommonLibrary {
using namespace Platform;
}

/// The game's own scenes, battle and services.
namespace Sorvanta {
using namespace CommonLibrary;
}
