/*
 * Exercises backup, restore, lookup and deletion of save records, which are kept as JSON files
 * under the test's home folder. Each operation reports through a success or an error callback;
 * both add to one list, and Await runs frames until it can hand back the single result. The
 * fixture connects first, since operations fail without a connection. Tests move the clock, damage
 * the record or make file operations fail to reach the other outcomes.
 */
#include "core/services/cloud/CloudSaveManager.h"

#include "platform/flavour/Flavour.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using enum CloudSaveManager::CloudErrorType;
/// None stands for success.
using Outcome = std::optional<CloudSaveManager::CloudErrorType>;

const std::string userCode = "4012345678";
// The leading zeros matter: "7007" has to be refused, so the password must be handled as text and
// not as a number.
const std::string password = "007007";
constexpr Outcome success;

class CloudSaveManagerTest : public GameFixture {
protected:
    // The kind of build is set before connecting, because it decides which records are used.
    // Connecting must succeed even though the network is reported as unreachable.
    CloudSaveManagerTest()
    {
        PretendDevelopmentBuild(false);
        Device::Current().isNetworkReachable = [] { return false; };
        Game().PlayerInfo().backupUserCode = userCode;
        Game().PlayerInfo().backupPassword = password;
        EXPECT_EQ(Connect(), success);
    }
    // One test switches to a development build, so the setting is put back for whatever runs next.
    ~CloudSaveManagerTest() override { PretendDevelopmentBuild(false); }

    static CloudSaveManager& Cloud() { return CloudSaveManager::Instance(); }

    Action OnCompleted()
    {
        return [this] { outcomes.push_back(success); };
    }
    CloudSaveManager::OnError OnError()
    {
        return [this](CloudSaveManager::CloudErrorType error) { outcomes.emplace_back(error); };
    }

    /// The one way in which the operation has ended. The wall clock stands still meanwhile.
    Outcome Await()
    {
        // Steps of zero length let queued work run without moving the time, so a test can compare
        // stored times with Clock::Now() exactly.
        for (int frame = 0; frame < 10; ++frame)
            engine->engine.Step(0);
        // No report and a double report are both failures. The list is emptied afterwards, so the
        // next operation starts from nothing.
        EXPECT_EQ(outcomes.size(), 1);
        return std::exchange(outcomes, {}).at(0);
    }

    Outcome Connect()
    {
        Cloud().Connect(OnCompleted(), OnError());
        return Await();
    }

    // The default argument is evaluated at each call, so it backs up the game's state at that
    // moment.
    Outcome Upload(const CloudSaveData& data = Game().CreateBackupSaveData())
    {
        Cloud().InsertOrUpdateSaveData(data, OnCompleted(), OnError());
        return Await();
    }

    Outcome Select(const std::string& code = userCode, const std::string& typed = password)
    {
        Cloud().SelectSaveDataByUserCode(
            code, typed, [done = OnCompleted()](const CloudSaveData&) { done(); }, OnError());
        return Await();
    }

    // Gives for example "SaveData-4-4012345678.json"; development builds use another root.
    std::filesystem::path RecordFile(std::string_view root = "SaveData") const
    {
        return home.Path() / "sorvanta-backups" / fmt::format("{}-4-{}.json", root, userCode);
    }

    // Installed as a member initializer, so it is in place before the constructor's body connects.
    FaultyFileSystem& files = FaultyFileSystem::Install();
    std::vector<Outcome> outcomes;
};

TEST_F(CloudSaveManagerTest, TheRecordHasTheSharedFormat)
{
    const CloudSaveData data = Game().CreateBackupSaveData();
    ASSERT_EQ(Upload(data), success);
    const CloudNode expected{{{"DataVersion", 1},
                              {"Password", password},
                              {"ks1", data.settingDataJson},
                              {"pi1", data.playerDataJson},
                              {"obc1", data.ownedBattleCharaListJson},
                              {"os1", data.ownedSpellListJson},
                              {"qp1", data.questProgressListJson},
                              {"oi1", data.ownedItemListJson},
                              {"ai1", data.achievedInfoListJson},
                              {"ai2", data.accumulatedInfoListJson},
                              {"sr1", data.scenarioReadListJson},
                              {"bu1", data.bgmUnlockedListJson},
                              {"BackUpDateTime", Clock::Now()}}};
    // The whole text is compared, so a renamed key or a number stored as a string fails here.
    EXPECT_EQ(FileContent(RecordFile()), *expected.ToJson());

    Cloud().DeleteUserData(userCode, OnCompleted(), OnError());
    EXPECT_EQ(Await(), success);
    EXPECT_EQ(Select(), DataNotFound);
}

TEST_F(CloudSaveManagerTest, ARecordIsRestoredOnceIn24HoursOrAfterANewBackup)
{
    ASSERT_EQ(Upload(), success);
    // A wrong password does not use up the restore, as the next line shows.
    EXPECT_EQ(Select(userCode, "007008"), PasswordIncorrect);
    EXPECT_EQ(Select(), success);

    // One tick short of a day the record is still locked, and one tick later it is free. In
    // between, a wrong password is reported as such, so the password is checked before the limit.
    Clock::Set(Clock::Now() + ticksPerDay - 1);
    EXPECT_EQ(Select(userCode, "7007"), PasswordIncorrect);
    EXPECT_EQ(Select(), RestoreInvalid);
    Clock::Set(Clock::Now() + 1);
    EXPECT_EQ(Select(), success);
    EXPECT_EQ(Select(), RestoreInvalid);

    // A new backup lifts the limit without any time passing.
    ASSERT_EQ(Upload(), success);
    EXPECT_EQ(Select(), success);
}

TEST_F(CloudSaveManagerTest, DevelopmentBuildsHaveTheirOwnRecordsAndNoLimit)
{
    PretendDevelopmentBuild(true);
    // Connects again after the switch, so that the new kind of build takes effect.
    ASSERT_EQ(Connect(), success);
    ASSERT_EQ(Upload(), success);
    EXPECT_TRUE(exists(RecordFile("DebugSaveData")));
    EXPECT_FALSE(exists(RecordFile()));
    EXPECT_EQ(Select(), success);
    EXPECT_EQ(Select(), success);
}

TEST_F(CloudSaveManagerTest, AMalformedCodeNeverReachesTheDatabase)
{
    // Any access to a file fails the test and prints its path, so the code has to be refused
    // before a path is built from it.
    files.fails = [](std::string_view, const std::filesystem::path& path) {
        ADD_FAILURE() << path;
        return true;
    };
    // Some of these have ten characters, such as "401234567a" and "4/../../pi", so checking the
    // length alone is not enough.
    for (const char* code : {"", "401234567", "40123456789", "401234567a", "4/../../pi", "４012345"}) {
        EXPECT_EQ(Select(code), DataNotFound) << code;
        EXPECT_EQ(Upload({.userCode = code}), InsertDataFailed) << code;
    }
}

TEST_F(CloudSaveManagerTest, ADamagedRecordFailsWithoutSpendingTheLimit)
{
    ASSERT_EQ(Upload(), success);
    const CloudNode sound = *CloudNode::FromJson(FileContent(RecordFile()).value());
    const std::vector<CloudNode::Child> damages{
        {"DataVersion", "one"}, {"ks1", ""}, {"pi1", ""}, {"obc1", ""}, {"bu1", R"({"target":[{)"}};
    // Each round damages one value of a sound record. The file must be the same afterwards, which
    // shows that a failed restore has not marked the record as restored.
    for (const auto& [name, value] : damages) {
        CloudNode damaged = sound;
        damaged.Set(name, value);
        ASSERT_TRUE(files.Write(RecordFile(), *damaged.ToJson()));
        EXPECT_EQ(Select(), InsertDataFailed) << name;
        EXPECT_EQ(FileContent(RecordFile()), *damaged.ToJson()) << name;
    }
}

TEST_F(CloudSaveManagerTest, FailuresAndCancellingAreReportedOnce)
{
    ASSERT_EQ(Upload(), success);
    files.fails = [](std::string_view operation, const auto&) { return operation == "write"; };
    EXPECT_EQ(Upload(), InsertDataFailed);
    // Restoring also has to write to the record, so it fails when only writing does. Otherwise a
    // restore could be had without counting against the limit.
    EXPECT_EQ(Select(), InsertDataFailed);

    files.fails = [](std::string_view operation, const auto&) { return operation == "read"; };
    EXPECT_EQ(Select(), InsertDataFailed);
    Cloud().IsUserCodeAlreadyExists(userCode, {}, OnError());
    EXPECT_EQ(Await(), SelectDataFailed);

    Cloud().InsertOrUpdateSaveData(Game().CreateBackupSaveData(), OnCompleted(), OnError());
    // Disconnecting with an upload under way ends it as cancelled, and Await checks that no second
    // report follows.
    Cloud().Disconnect();
    EXPECT_EQ(Await(), Cancelled);
    EXPECT_EQ(Select(), CannotConnect);
}

} // namespace
} // namespace Sorvanta
