/*
 * Runs the game frame by frame and throws a PlayFailure as soon as a check fails. Every frame goes
 * through Stall, which steps the engine, reads the log, audits the ledger and updates the
 * coverage, in that order. The ways of quitting capture the state first, restart, and compare it
 * with what was loaded. Each restart reopens the ledger, so that the first audit afterwards starts
 * from the loaded state.
 */
#include "playtest/monkey/AuditedGame.h"

#include "core/save/StringFastPrefs.h"
#include "core/state/GameManager.h"
#include "driver/Shortcuts.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Jobs.h"
#include "playtest/monkey/Snapshot.h"

namespace Playtest {

using namespace CommonLibrary;
using Harness::PlayFailure;

namespace {

constexpr int framesBetweenDrawings = 500;
constexpr int framesToDrawingOfNews = 40;

} // namespace

// The driver is declared before the coverage and the ledger, so the game is already running when
// they read it.
AuditedGame::AuditedGame(Journal& journal) : journal(journal)
{
    ledger.Open();
}

void AuditedGame::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Stall(1 / static_cast<float>(Screen::Current().targetFrameRate));
}

void AuditedGame::Stall(float seconds)
{
    driver.Engine().engine.Step(seconds, [this] {
        if (++frame < nextDrawnFrame)
            return;
        // Only frames that are due get drawn; the others just advance the count.
        Renderer::Instance().DrawFrame();
        nextDrawnFrame = frame + framesBetweenDrawings;
    });
    CheckLog();

    const auto transactions = ledger.Audit();
    if (!transactions)
        throw PlayFailure(transactions.Reason());
    // The set makes a transaction that occurs several times in one frame count and appear in the
    // journal once.
    for (const Transaction transaction : std::set(transactions->begin(), transactions->end())) {
        Note(fmt::format("({})", NameOf(transaction)));
        coverage.Count(transaction);
    }
    // The minimum only brings a drawing forward. At frame 1000 one due at 1450 moves to 1040,
    // while one due at 1020 stays.
    if (coverage.Look())
        nextDrawnFrame = std::min(nextDrawnFrame, frame + framesToDrawingOfNews);
}

void AuditedGame::Quit()
{
    // Pending file jobs end first, so the texts read below are not overtaken by a write.
    Jobs::Finish(Jobs::Lane::Files);
    std::map<std::string_view, std::string> savedTexts;
    for (const std::string_view key : SavedState::Keys()) {
        // Keys without a stored text are left out, so they are not compared after the restart.
        if (const Result<std::string> text = StringFastPrefs::Get(key); text && !text->empty())
            savedTexts[key] = *text;
    }
    Restart();
    SavedState loaded;
    TakeSnapshot(loaded);
    for (const auto& [key, text] : savedTexts) {
        if (text != loaded.TextOf(key))
            throw PlayFailure(
                fmt::format("the last save did not reload: \"{}\" was\n{}\nand is\n{}", key, text, loaded.TextOf(key)));
    }
}

void AuditedGame::QuitSaved()
{
    SavedState expected;
    TakeSnapshot(expected);
    const std::vector<int> stats = PartyStats();
    Restart();
    SavedState loaded;
    // Only an equal or earlier time is accepted here; a later one stays different and fails the
    // comparison.
    TakeSnapshot(loaded);
    // Offering the home bonus spends it at once, but only a reward saves that, so a bonus declined comes back.
    if (loaded.playerInfo.nextHomeRewardValidTime <= expected.playerInfo.nextHomeRewardValidTime)
        expected.playerInfo.nextHomeRewardValidTime = loaded.playerInfo.nextHomeRewardValidTime;
    if (const Status same = CompareStates(expected, loaded); !same)
        throw PlayFailure("the save did not reload equal: " + same.Reason());
    if (stats != PartyStats())
        throw PlayFailure(
            fmt::format("a restart changed the stats {} to {}", fmt::join(stats, " "), fmt::join(PartyStats(), " ")));
}

void AuditedGame::StartOver(const Action& furnish)
{
    // A file job still running could otherwise write into the folder after it has been removed.
    Jobs::Finish(Jobs::Lane::Files);
    std::filesystem::remove_all(driver.SaveFolder());
    Restart();
    furnish();
    Harness::Shortcuts::Save();
    QuitSaved();
}

void AuditedGame::Restart()
{
    // Errors from the frames before the restart are reported before the driver starts anew.
    CheckLog();
    driver.Restart();
    driver.WaitUntil(GameManager::IsValid, "the save to load");
    // Without a new opening snapshot, the next audit would treat the effects of loading as
    // transactions.
    ledger.Open();
}

void AuditedGame::CheckLog()
{
    if (const auto& errors = driver.Engine().log.Errors(); !errors.empty())
        throw PlayFailure("the game logged an error: " + errors.front());
}

} // namespace Playtest
