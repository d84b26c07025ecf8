/*
 * Plays backup and restore through the popups, against a CloudServer or, when none is started,
 * against backups kept in files. MakeBackup stores the user code and password that it is shown,
 * and the later steps type them in again through Restore. Launch restarts the game on the title
 * scene and applies the server's settings before a test's own change. Snapshot joins the save
 * files with the state in memory, so a failed attempt can be shown to have changed neither. Launch
 * and TearDown also search the log for secrets.
 */
#include "play/PlayFixture.h"

#include "core/scenes/TransitionManager.h"
#include "core/services/cloud/BackupPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/system/Device.h"
#include "platform/system/Jobs.h"
#include "platform/ui/TextField.h"
#include "support/CloudServer.h"
#include "support/FaultyFileSystem.h"

#include <fstream>

namespace Sorvanta {
namespace {

constexpr std::string_view cannotConnect = "サーバーに接続できませんでした";
constexpr std::string_view wrongKeys = "ユーザーコードもしくはパスワードが違います";

class CloudPlay : public PlayFixture {
protected:
    void TearDown() override
    {
        // Has to come before the base class tears down, while the game and its log can still be
        // read.
        ExpectNoSecretInLog();
        PlayFixture::TearDown();
    }

    /// Starts the game again with the server's settings, if there is a server, as `change` leaves them.
    void Launch(const Action& change = {})
    {
        // Log and errors are checked before the restart, so that they are charged to the run that
        // made them.
        ExpectNoSecretInLog();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // Captures the change by value, because the option is kept after Launch has returned and
        // its argument is gone.
        game.options.prepare = [this, change] {
            if (server)
                server->Deploy();
            // Runs after Deploy, so a test can spoil one setting of an otherwise good set. In the
            // other order Deploy would write over the change.
            Call(change);
            CloudSaveManager::Instance().timeOutSeconds = timeOutSeconds;
        };
        game.options.firstScene = "Title";
        game.Restart();
    }

    void LaunchWithoutSave()
    {
        // A write still waiting in the queue could otherwise bring a file back after the folder is
        // removed.
        Jobs::Finish(Jobs::Lane::Files);
        remove_all(game.SaveFolder());
        Launch();
    }

    void OpenBackup()
    {
        PopupManager::Instance().Open<BackupPopup>()->SetUp();
        game.Settle();
    }

    /// Taps a button that works behind the curtain, and gives the error that is then shown, if any.
    std::string Press(std::string_view button)
    {
        const Status tapped = game.TryTap(button);
        EXPECT_TRUE(tapped) << tapped.Reason();
        // The answer comes from outside the game's own frames, so this steps until the curtain is
        // open again rather than for a fixed number of frames.
        StepUntilAnswered(game.Engine(), [] { return !TransitionManager::IsOnTransition(); });
        game.Settle();
        if (!game.IsShown("OkPopup"))
            return "";
        EXPECT_EQ(game.TextOf("OkPopup/Title"), "エラー");
        const std::string message = game.TextOf("OkPopup/Message");
        // Closes the notice, so that the next Press does not take an old error for its own.
        game.Tap("OkPopup/Close");
        return message;
    }

    /// Backs up a save in which twelve quests are cleared.
    void MakeBackup()
    {
        Launch();
        Shortcuts::SkipPrologue(game);
        // Twelve quests and level 17 are the marks by which later checks recognise this backup.
        Shortcuts::ClearQuestsUpTo(12);
        Shortcuts::SetLevels(17);
        OpenBackup();
        // A failed ASSERT leaves this helper but not the test that called it; the code and
        // password then keep their earlier values.
        ASSERT_EQ(Press("BackupPopup/Backup"), "");
        userCode = game.TextOf("BackupResultPopup/UserCode");
        password = game.TextOf("BackupResultPopup/Password");
        game.Tap("BackupResultPopup/Close");
    }

    std::string Restore(std::string_view typedCode, std::string_view typedPassword)
    {
        // Several attempts may follow one another, so the popup is opened only if it is not
        // already there.
        if (!game.IsShown("RestorePopup"))
            game.Tap("Restore");
        game.Find("RestorePopup/UserCode")->GetComponent<TextField>()->SetText(typedCode);
        game.Find("RestorePopup/Password")->GetComponent<TextField>()->SetText(typedPassword);
        return Press("RestorePopup/Restore");
    }

    /// The texts that a backup made now would hold, but for the player record.
    static std::vector<std::string> Progress()
    {
        const CloudSaveData data = State().CreateBackupSaveData();
        std::vector<std::string> texts;
        for (const auto& [key, json] : CloudSaveData::UploadedTexts()) {
            // Compares member pointers, not contents, so just the player record is left out,
            // whatever the texts hold.
            if (json != &CloudSaveData::playerDataJson)
                texts.push_back(data.*json);
        }
        return texts;
    }

    /// The game as it is in memory and on the disk.
    auto Snapshot() const
    {
        // Lets pending writes reach the disk first; otherwise two snapshots of the same state
        // could differ.
        Jobs::Finish(Jobs::Lane::Files);
        std::map<std::string, std::optional<std::string>> files;
        for (const auto& file : std::filesystem::directory_iterator(game.SaveFolder()))
            files[file.path().filename()] = FileContent(file);
        return std::tuple(files, Progress(), State().PlayerInfo());
    }

    void ExpectRestoreToFail(std::string_view message)
    {
        game.WaitFor("Restore");
        // Taken after the Restore button is there, so that what the launch itself writes is not
        // blamed on the restore.
        const auto before = Snapshot();
        EXPECT_EQ(Restore(userCode, password), message);
        EXPECT_TRUE(Snapshot() == before);
    }

    void ExpectNoSecretInLog()
    {
        for (const std::string& line : game.Engine().log.Lines()) {
            // An empty string is found in any line, so the check waits until a backup has given a
            // password.
            EXPECT_TRUE(password.empty() || line.find(password) == line.npos) << line;
            // The test for a server comes first, since the optional must not be read while it is
            // empty.
            EXPECT_TRUE(!server || line.find(server->password) == line.npos) << line;
            EXPECT_TRUE(!server || line.find(server->account) == line.npos) << line;
        }
    }

    // Empty means that no server runs and Launch leaves the deployment settings as they are.
    std::optional<CloudServer> server;
    float timeOutSeconds = noTimeOut;
    std::string userCode;
    std::string password;
};

class AnyCloudPlay : public CloudPlay, public testing::WithParamInterface<const char*> {};

// The parameter doubles as the test's name suffix, so it has to be made of characters that
// GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(Both, AnyCloudPlay, testing::Values("Embedded", "Etcd"),
                         [](const auto& info) { return info.param; });

TEST_P(AnyCloudPlay, ABackupRestoresWhereThereIsNoSave)
{
    if (GetParam() == std::string_view("Etcd"))
        server.emplace();
    MakeBackup();
    // Without a server the backups go to a folder beside the save folder, named after it with
    // "-backups" added. With one, that folder must not appear.
    EXPECT_EQ(exists(game.SaveFolder().concat("-backups")), !server);

    LaunchWithoutSave();
    EXPECT_EQ(Restore(userCode, ""), "ユーザーコードとパスワードは必須です");
    // Drops the first character, so the password is wrong but the code is right. The next line
    // does the reverse, and both get the same message, which does not tell which of the two was
    // wrong.
    EXPECT_EQ(Restore(userCode, password.substr(1)), wrongKeys);
    // Picks the second code if the real one happens to be ten zeros, so the typed code differs in
    // either case.
    EXPECT_EQ(Restore(userCode == "0000000000" ? "1111111111" : "0000000000", password), wrongKeys);
    EXPECT_TRUE(State().QuestProgressList().empty());

    EXPECT_EQ(Restore(userCode, password), "");
    game.WaitFor("ToQuest");
    EXPECT_FALSE(game.IsShown("RestorePopup"));

    Launch();
    // The restore above has just used this backup, so a second one falls within the 24 hours and
    // must leave the restored save alone.
    ExpectRestoreToFail("同じデータで24時間以内にリストアできません");
    EXPECT_EQ(State().OwnedBattleCharaList().front().lv, 17);
    EXPECT_EQ(State().QuestProgressList().size(), 12);
    EXPECT_EQ(State().PlayerInfo().backupUserCode, userCode);
    EXPECT_EQ(State().PlayerInfo().backupPassword, password);
    EXPECT_TRUE(State().PlayerInfo().IsWithinNextBackupTime());
}

TEST_F(CloudPlay, TroubleWithTheServerOpensTheCurtainAndLeavesTheSaveAlone)
{
    server.emplace();
    MakeBackup();
    // Puts the save at level 30 while the backup holds 17, so a restore that went through by
    // mistake would show in the snapshot.
    Shortcuts::SetLevels(30);
    Shortcuts::Save();

    // Each action is run by Launch after the server's settings, as the appended "x" needs the
    // right password to be there first.
    const std::map<std::string, Action> troubles{
        {"no network", [] { Device::Current().isNetworkReachable = [] { return false; }; }},
        {"wrong account", [] { Deployment::Current().cloudPassword += "x"; }},
        {"untrusted certificate", [] { Deployment::Current().cloudCaFile.clear(); }},
    };
    for (const auto& [name, trouble] : troubles) {
        SCOPED_TRACE(name);
        Launch(trouble);
        ExpectRestoreToFail(cannotConnect);
    }

    Launch();
    // Records are grouped by the code's first character: code 4830000000 would be under
    // SaveData/4/4830000000.
    const std::string key = fmt::format("SaveData/{}/{}", userCode.front(), userCode);
    const std::string record = server->Get(key);
    // One copy is cut to half its length; in the other, each "target" becomes a backslash and a
    // quotation mark.
    for (const std::string& garbled : {record.substr(0, record.size() / 2), ReplaceAll(record, "target", "\\\"")}) {
        server->Put(key, garbled);
        ExpectRestoreToFail("リストアに失敗しました");
        // A restore that fails must not write to the record either.
        EXPECT_EQ(server->Get(key), garbled);
    }
    // Puts the good record back, because the restore after the thaw reads it.
    server->Put(key, record);

    server->Freeze();
    // A frozen server accepts no work and reports no failure, so a limit is needed to end the
    // wait. It is set directly on the manager and put back before the thaw.
    CloudSaveManager::Instance().timeOutSeconds = 1;
    ExpectRestoreToFail(cannotConnect);
    CloudSaveManager::Instance().timeOutSeconds = noTimeOut;
    server->Thaw();
    // Succeeds in the same launch as the failures, so they have not started the 24-hour wait.
    EXPECT_EQ(Restore(userCode, password), "");
    EXPECT_EQ(State().OwnedBattleCharaList().front().lv, 17);

    server->Stop();
    // Two days end the waits for both restore and backup, which leaves the connection as the
    // reason for the errors below.
    game.PassTime(2 * ticksPerDay);
    Launch();
    ExpectRestoreToFail(cannotConnect);
    const auto before = Snapshot();
    OpenBackup();
    EXPECT_EQ(Press("BackupPopup/Backup"), cannotConnect);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(CloudPlay, LaterBackupsWaitADayAndKeepTheCode)
{
    MakeBackup();
    EXPECT_FALSE(game.IsShown("BackupPopup"));
    Launch();
    game.PassTime(20 * ticksPerHour);
    OpenBackup();
    EXPECT_EQ(game.TextOf("BackupPopup/UserCode"), userCode);
    EXPECT_EQ(game.TextOf("BackupPopup/Password"), password);
    // 24 hours less 20 leaves 4, and a little time has already gone by, so the clock shows 03:59
    // and some seconds.
    EXPECT_THAT(game.TextOf("BackupPopup/RestTime"), testing::StartsWith("あと03:59:"));
    EXPECT_FALSE(game.Reach("BackupPopup/Backup"));

    // Completes the 24 hours with the popup still open, which has to notice the end of the wait by
    // itself.
    game.PassTime(4 * ticksPerHour);
    EXPECT_FALSE(game.IsShown("BackupPopup/RestTime"));
    EXPECT_EQ(Press("BackupPopup/Backup"), "");
    EXPECT_EQ(game.TextOf("BackupResultPopup/UserCode"), userCode);
    EXPECT_EQ(State().PlayerInfo().backupCount, 2);
}

TEST_F(CloudPlay, NoBackupIsMadeWhileASaveFileCouldNotBeRead)
{
    MakeBackup();
    game.PassTime(2 * ticksPerDay);
    // The good file must be written out first, or a late write could replace the spoiled one.
    Jobs::Finish(Jobs::Lane::Files);
    std::ofstream(game.SaveFolder() / "qp1.dat") << "not a save";
    Launch();
    game.Tap("OkPopup/Close");
    // The unreadable file has to be reported as an error, and taking the errors clears them as
    // expected.
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    // The quest list is empty now. Backing up in this state would put an empty list over the
    // twelve quests in the backup.
    ASSERT_TRUE(State().QuestProgressList().empty());

    OpenBackup();
    EXPECT_EQ(Press("BackupPopup/Backup"), "セーブデータの一部を読み込めなかったため、\nバックアップできません。\nバッ"
                                           "クアップ済みのデータは変更されません。");
    EXPECT_EQ(State().PlayerInfo().backupCount, 1);
    game.Tap("BackupPopup/Close");
    // The earlier backup is untouched and brings back the quests that the spoiled file lost.
    EXPECT_EQ(Restore(userCode, password), "");
    EXPECT_EQ(State().QuestProgressList().size(), 12);
}

/// A disk on which the next so many user codes are taken.
struct CrowdedFileSystem : FileSystem {
    Result<std::optional<std::string>> Read(const Path& file, size_t maxSize) override
    {
        // While the count lasts, reading a .json file gives an empty object without going to the
        // disk, which makes the code look taken. Other files are read as usual.
        if (file.extension() != ".json" || takenCodes == 0)
            return FileSystem::Read(file, maxSize);
        --takenCodes;
        return "{}";
    }

    int takenCodes = 0;
};

TEST_F(CloudPlay, OnePressTriesTwentyCodes)
{
    Launch();
    const auto files = std::make_shared<CrowdedFileSystem>();
    // Swapped in after Launch, so that reads at the start do not use up the count.
    FileSystem::Current() = files;
    // 39 is 20 + 19: the first press meets 20 taken codes and gives up, the second meets 19 and
    // finds its twentieth free.
    files->takenCodes = 39;
    OpenBackup();

    EXPECT_EQ(Press("BackupPopup/Backup"), "バックアップに失敗しました。\n時間をおいて再度お試しください");
    EXPECT_EQ(files->takenCodes, 19);
    // A failed press must not fix a code, since the player would then be tied to one that belongs
    // to another backup.
    EXPECT_FALSE(State().PlayerInfo().IsBackupUserCodeAndPasswordFixed());

    // Works straight away, so the failure has not started the day's wait.
    EXPECT_EQ(Press("BackupPopup/Backup"), "");
    EXPECT_EQ(files->takenCodes, 0);
    EXPECT_TRUE(State().PlayerInfo().IsBackupUserCodeAndPasswordFixed());
}

} // namespace
} // namespace Sorvanta
