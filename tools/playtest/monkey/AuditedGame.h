#pragma once

#include "driver/PlayDriver.h"
#include "playtest/monkey/Coverage.h"
#include "playtest/monkey/Journal.h"

namespace Playtest {

/// The game under the monkey's checks: after every frame the log must be free of errors and the ledger must balance,
/// and every restart must bring back what was saved. A check that fails throws a `PlayFailure`.
class AuditedGame {
public:
    explicit AuditedGame(Journal& journal);

    void Note(std::string_view step) { journal.Note(frame, step); }
    /// Frames last as long as the player's settings say. Some are drawn, above all soon after something has opened.
    void Step(int frames = 1);
    /// One frame that takes this long.
    void Stall(float seconds);
    int64_t Frame() const { return frame; }

    /// Quits without warning. The next start must find the last save that the game asked for.
    void Quit();
    /// Quits where nothing is left to save. The next start must find the state as it is now.
    void QuitSaved();
    /// Starts again without a save, as on another device, and lets `furnish` make one. Backups in the cloud stay.
    void StartOver(const Platform::Action& furnish);

    Harness::PlayDriver driver;
    Coverage coverage;

private:
    void Restart();
    void CheckLog();

    Journal& journal;
    Ledger ledger;
    int64_t frame = 0;
    int64_t nextDrawnFrame = 0;
};

} // namespace Playtest
