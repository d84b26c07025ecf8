#pragma once

#include "content/records/QuestData.h"

#include <span>

namespace Sorvanta {

ItemData SkipTicket();
int OwnedSkipTickets();

/// Whether the quest has been cleared before, and there is a ticket to pay with.
bool CanSkipQuest(const QuestData& quest);

/// Spends a ticket on a batch of runs: each counts as a try and rolls the drops, but clears nothing. Gives every
/// drop in order, or none, with nothing changed, when the quest cannot be skipped. The caller saves.
std::optional<std::vector<ItemData>> SkipQuest(const QuestData& quest);

/// One entry for each kind of item with its whole quantity, in order of first appearance.
std::vector<ItemData> MergeItems(std::span<const ItemData> items);

} // namespace Sorvanta
