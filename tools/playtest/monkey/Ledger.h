#pragma once

#include "core/state/SavedState.h"
#include "platform/base/Enum.h"

namespace Playtest {

NAMED_ENUM(Transaction, BattleEnd, TicketSkip, FreeTicket, Gacha, FreeGacha, Exchange, Sale, LevelUp, Revival, Sorcery,
           Achievement, LoginBonus, HomeBonus, Join, Backup, Restore);

/// Accounts for the player's items and cards, frame by frame.
///
/// It takes nobody's word for a transaction. Each is known by the mark that it leaves elsewhere in the state (a level
/// gained, an offer counted, a cool-down begun), and the stock must have moved by just what the tables say for it.
class Ledger {
public:
    /// Takes the state as it is now on trust.
    void Open();
    /// The transactions since the last call, or the change of stock that none of them explains.
    Platform::Result<std::vector<Transaction>> Audit();

private:
    CommonLibrary::SavedState before;
    CommonLibrary::SavedState after;
    /// The home bonus leaves its mark when it is found, and is paid only after the video.
    bool isHomeBonusDue = false;
};

} // namespace Playtest
