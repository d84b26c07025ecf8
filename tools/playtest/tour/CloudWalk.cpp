/*
 * Walks through backup and restore with their failures. It makes a backup, lets one save fail,
 * damages the save on disk, restores from the backup after two mistaken tries, and then tries once
 * more too soon. The backup must come first, since the code and password it leaves in the player's
 * info are what the later steps type.
 */
#include "playtest/tour/Tour.h"

#include "core/scenes/TransitionManager.h"
#include "core/services/cloud/BackupPopup.h"
#include "core/state/GameManager.h"
#include "core/ui/popups/PopupManager.h"

#include <fstream>

namespace Playtest {
namespace {

using namespace Sorvanta;
namespace Shortcuts = Harness::Shortcuts;

void OpenBackup(Harness::PlayDriver& game)
{
    PopupManager::Instance().Open<BackupPopup>()->SetUp();
    game.Settle();
}

/// The mark that a slow connection brings up over the popup that waits for it.
void ShootWaiting(Walk& walk, std::string_view name)
{
    // Stands in for a slow connection by bringing up the loading mark directly. The matching
    // FadeIn must follow, or the mark would stay over the popup that is tapped next.
    TransitionManager::FadeOut(TransitionType::Loading, {});
    walk.game.StepSeconds(2);
    walk.Shot(name);
    TransitionManager::FadeIn();
}

// Also closes the notice, so that the next step finds the screen free.
void ShootNotice(Walk& walk, std::string_view name)
{
    walk.game.WaitFor("OkPopup");
    walk.game.Settle();
    walk.Shot(name);
    walk.game.Tap("OkPopup/Close");
}

void WalkBackup(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    OpenBackup(game);
    walk.Shot("backup");
    ShootWaiting(walk, "backup-waiting");
    game.Tap("BackupPopup/Backup");
    walk.Shot("backup-result");
    game.Tap("BackupResultPopup/Close");
    // Opened again straight after a backup, to show the popup while it cools down.
    OpenBackup(game);
    walk.Shot("backup-cooling-down");
    game.Tap("BackupPopup/Close");
}

void WalkFailedSave(Walk& walk)
{
    // A folder that is not empty cannot be cleared away as the leftover of an earlier save.
    const std::filesystem::path obstacle = walk.game.SaveFolder() / "obstacle.new";
    std::filesystem::create_directories(obstacle / "inside");
    // The failure is expected, so its log line is excused before the save that causes it.
    walk.game.Engine().log.Excuse("The save failed");
    Shortcuts::SetLevels(2);
    Shortcuts::Save();
    ShootNotice(walk, "save-failed");
    // Taken away again, so that later saves can succeed.
    std::filesystem::remove_all(obstacle);
}

void WalkRestore(Walk& walk, const std::string& userCode, const std::string& password)
{
    Harness::PlayDriver& game = walk.game;
    game.Tap("Restore");
    walk.Shot("restore");
    ShootWaiting(walk, "restore-waiting");
    game.Tap("RestorePopup/Restore");
    ShootNotice(walk, "restore-nothing-typed");

    game.Type("RestorePopup/UserCode", userCode);
    // Only the first three characters, so the try is wrong as long as the password is longer than
    // that.
    game.Type("RestorePopup/Password", password.substr(0, 3));
    walk.Shot("restore-typing");
    game.Tap("RestorePopup/Restore");
    ShootNotice(walk, "restore-wrong-password");

    // Typing adds to what the field holds: with \"abc\" already there from \"abcdef\", the rest
    // \"def\" completes it.
    game.Type("RestorePopup/Password", password.substr(3));
    game.Tap("RestorePopup/Restore");
    game.WaitFor("ToQuest");
}

} // namespace

void WalkCloud(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    WalkBackup(walk);
    // A copy, because the save is damaged and the game restarted before the code and password are
    // used.
    const PlayerInfo player = GameManager::Instance().PlayerInfo();
    WalkFailedSave(walk);

    // The stream is a temporary and closes at the end of this statement, so the damage is on disk
    // before the restart.
    std::ofstream(game.SaveFolder() / "oi1.dat") << "damaged";
    // Set before the restart, so that the excuse is in place when the damaged save is read.
    game.options.prepare = [&game] { game.Engine().log.Excuse("\"oi1\" cannot be read"); };
    game.Restart();
    game.WaitFor("Restore");
    ShootNotice(walk, "save-unreadable");
    WalkRestore(walk, player.backupUserCode, player.backupPassword);

    // The same code and password worked a moment ago; this time they bring up a notice instead of
    // home.
    game.Restart();
    game.Tap("Restore");
    game.Type("RestorePopup/UserCode", player.backupUserCode);
    game.Type("RestorePopup/Password", player.backupPassword);
    game.Tap("RestorePopup/Restore");
    ShootNotice(walk, "restore-too-soon");
}

} // namespace Playtest
