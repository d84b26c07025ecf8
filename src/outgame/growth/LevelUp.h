#pragma once

namespace Sorvanta {

/// Whether the character is owned, is below the highest level, and the player holds both items for its next one.
bool CanLevelUp(int charaId);

/// Charges for one level, raises it and checks the level achievements. False, with nothing changed, when it cannot be
/// done. The caller saves.
bool LevelUp(int charaId);

} // namespace Sorvanta
