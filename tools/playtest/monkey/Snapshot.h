#pragma once

#include "core/state/SavedState.h"

namespace Playtest {

/// Copies the player's state as it is now into `state`, whose lists keep their memory.
void TakeSnapshot(CommonLibrary::SavedState& state);

/// Every stat of every character, with what the decks add: no save holds these, yet a restart must not change them.
std::vector<int> PartyStats();

/// Names the first record that differs, with both its texts. It compares the records themselves, and so also notices a
/// field that the save format leaves out.
Platform::Status CompareStates(const CommonLibrary::SavedState& expected, const CommonLibrary::SavedState& found);

} // namespace Playtest
