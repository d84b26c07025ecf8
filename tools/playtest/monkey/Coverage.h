#pragma once

#include "playtest/monkey/Ledger.h"

#include <map>
#include <set>

namespace Playtest {

/// Counts the scenes, popups and transactions that a run has met.
class Coverage {
public:
    /// It needs a running game, whose assets tell it what there is to meet.
    Coverage();

    /// Counts the scenes and popups that have appeared since the last look. True when one has appeared for the
    /// first, second, fourth, eighth... time, which makes it worth drawing.
    bool Look();
    void Count(Transaction transaction) { ++transactions[std::string(Platform::NameOf(transaction))]; }
    void Print() const;

private:
    using Tally = std::map<std::string, int>;

    Tally scenes;
    Tally popups;
    Tally transactions;
    std::set<std::string> inView;
};

} // namespace Playtest
