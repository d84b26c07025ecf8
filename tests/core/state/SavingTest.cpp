/*
 * Saving and loading are tested against real files: a test changes the game, saves or interrupts
 * the save, restarts and compares what comes back. `Play` and `Steps` are the common measure,
 * since four equal numbers mean that one whole save was loaded and unequal ones mean a mixture.
 * Disk trouble comes from the `fails` hook of `FaultyFileSystem`, which is asked about each
 * operation, and `notices` holds what the player was told. A restart drops whatever was not asked
 * to be saved, and the next use of `Game()` loads the folder.
 */
#include "core/save/StringFastPrefs.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace Sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Compared as a whole string, so it must match the game's notice exactly.
const std::string saveFailed = "エラー: セーブに失敗しました。";

class SavingTest : public GameFixture {
protected:
    SavingTest() { UseTables(SmallTables()); }

    /// Changes four files in ways that only make sense together, and can be told from the step before.
    static void Play(int step)
    {
        // Steps must be played from 1 without gaps: the first three numbers grow by one for each
        // call, while `backupCount` is set to the step. `Play(3)` on a new game would give 1, 1,
        // 1, 3.
        Game().AddItem({ItemType::Stone, 1}, 1);
        Game().AddScenarioReadData(step);
        Game().AddQuestProgressData(step, 1, true, false);
        Game().PlayerInfo().backupCount = step;
    }

    /// How many steps each of those four files holds.
    static std::array<int, 4> Steps()
    {
        return {Game().GetOwnedItemQuantity(ItemType::Stone, 1), static_cast<int>(Game().ScenarioReadList().size()),
                static_cast<int>(Game().QuestProgressList().size()), Game().PlayerInfo().backupCount};
    }

    // Holds only if all four numbers equal the step; 2, 2, 1, 2 matches neither `Wholly(1)` nor
    // `Wholly(2)`.
    static auto Wholly(int step) { return testing::Each(step); }

    /// Starts again on a folder that holds one step.
    void StartWithOneStepSaved()
    {
        // The restart comes before the deletion because quitting finishes saves still under way,
        // which could otherwise write into the emptied folder.
        Restart();
        fs::remove_all(SaveFolder());
        FaultyFileSystem::Install();
        Play(1);
        Save();
        Restart();
    }

    /// Stores a text as the game would have, and starts again.
    void Plant(std::string_view key, std::string text)
    {
        // The text goes through the normal store, so the file around it is well formed and only
        // the text can be at fault. A failed assertion here leaves this helper, not the calling
        // test.
        ASSERT_TRUE(StringFastPrefs::Set(key, std::move(text)));
        StringFastPrefs::FlushAll(false, {});
        Restart();
    }

    std::vector<std::string> Files() const { return *FileSystem().List(SaveFolder()); }
};

TEST_F(SavingTest, TheFilesHaveTheirNamesAndFormsAndAreForTheOwnerOnly)
{
    // These calls fill every list file except `sr1`, which shows the form of an empty list.
    Game().PlayerInfo().SetExchangeableItemId(2, std::array{7});
    Game().AddQuestProgressData(12, 2, true, false);
    Game().AddItem({ItemType::Lvup, 11}, 50);
    Game().SetAchievementAchieved(4);
    Game().IncrementAccumulateCount(AccumulateInfoType::QuestTry, 0);
    Game().AddExchangedCountData(7, 2);
    Game().AddBgmUnlockData(8);
    Save();
    const auto cards = Game().OwnedSpellList();
    // Card ids and owners are read from the game rather than written out; the obtained time must
    // be the engine's start time.
    const auto card = [&](int i) {
        return fmt::format(R"({{"id":{},"spellId":{},"charaId":{},"obtainedTime":{}}})", cards[i].id, cards[i].spellId,
                           cards[i].charaId, Harness::SteppedEngine::startTime.ToTicks());
    };
    const std::string fresh = R"("lv":1,"plusHp":0,"plusMp":0,"plusPower":0,"plusSpeed":0,"reviveCount":0)";
    // Whole texts are compared, so a renamed key, a changed order or a number written as text
    // fails here.
    const std::pair<std::string, std::string> expected[] = {
        {"ks1", R"({"isHighFrameRate":false,"isHighScreenResolution":false,"isHighGraphicMode":false,"bgmVolume":0.5,)"
                R"("seVolume":0.5,"voiceVolume":0.5,"isAlwaysReadScenario":false,"spellAutoDisposeRarity":0})"},
        {"pi1", R"({"nextExchangeRefreshTime":0,"exchangeableInfoList":[{"GroupId":2,"ItemId":7}],)"
                R"("tutorialProgress":0,"backupUserCode":"","backupPassword":"","nextBackupValidTime":0,)"
                R"("backupCount":0,"nextFreeGachaValidTime":0,"nextFreeSkipTicketValidTime":0,)"
                R"("nextHomeRewardValidTime":0,"lastHomeAccessedTime":0,"currentLoginBonusNo":0,)"
                R"("isReviewRequested":false,"isAdsRemoved":false})"},
        {"obc1",
         R"({"target":[{"id":1,)" + fresh + R"(,"numberInDeck":1},{"id":3,)" + fresh + R"(,"numberInDeck":2}]})"},
        {"os1", R"({"target":[)" + card(0) + "," + card(1) + "]}"},
        {"qp1", R"({"target":[{"id":12,"questAreaId":2,"isMission1Cleared":true,"isMission2Cleared":false}]})"},
        {"oi1", R"({"target":[{"id":11,"type":2,"quantity":50}]})"},
        {"ai1", R"({"target":[{"id":4,"isObtained":false}]})"},
        {"ai2", R"({"target":[{"type":3,"subId":0,"count":1}]})"},
        {"sr1", R"({"target":[]})"},
        {"ec1", R"({"target":[{"exchangeId":7,"count":2}]})"},
        {"bu1", R"({"target":[{"bgmId":8}]})"},
    };

    // What is loaded must save to the same texts again.
    Restart();
    Save();
    Restart();
    for (const auto& [key, text] : expected) {
        EXPECT_EQ(*StringFastPrefs::Get(key), text);
        EXPECT_EQ(fs::status(SaveFolder() / (key + ".dat")).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    // No temporary or commit file may remain once a save has finished.
    EXPECT_THAT(Files(), testing::Each(testing::AnyOf(testing::EndsWith(".dat"), "device-id")));
    EXPECT_EQ(fs::status(SaveFolder()).permissions(), fs::perms::owner_all);
}

TEST_F(SavingTest, RequestsDuringASaveShareOneFollowUpAndCompleteInOrder)
{
    int commits = 0;
    FaultyFileSystem& disk = FaultyFileSystem::Install();
    Save();
    // Counts the writes of the commit file, one for each save, and lets every operation succeed.
    // The `Save()` above is done before counting starts.
    disk.fails = [&](std::string_view operation, const fs::path& path) {
        commits += operation == "write" && path.filename() == "commit";
        return false;
    };
    std::string order;
    Play(1);
    // This request starts a save at once. The next two arrive while it runs and share a second
    // one, hence three callbacks but two commits.
    Game().SaveData([&] { order += "a"; });
    Play(2);
    // By the time b is called the follow-up must be over, so a callback may rely on
    // `IsDataSaving()` being false.
    Game().SaveData([&] { order += Game().IsDataSaving() ? "early" : "b"; });
    Play(3);
    Game().SaveData([&] { order += "c"; });
    EXPECT_EQ(order, "");

    engine->Step(3);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(commits, 2);
    Restart();
    // The follow-up holds step 3, so it writes the state as it stood after the last request, not
    // after the one that caused it.
    EXPECT_THAT(Steps(), Wholly(3));
}

TEST_F(SavingTest, QuittingWaitsForTheSavesAskedForAndStartsNone)
{
    Play(1);
    Game().SaveData();
    Play(2);
    Game().SaveData();
    // Both requests are still open here, and the restart must not return before the second has
    // reached the disk.
    Restart();
    EXPECT_THAT(Steps(), Wholly(2));

    // Played but never asked to be saved, so step 3 is gone after the restart.
    Play(3);
    Restart();
    EXPECT_THAT(Steps(), Wholly(2));
}

TEST_F(SavingTest, WhicheverOperationFailsNothingIsLostAndTheNextSaveCatchesUp)
{
    for (const bool savesAgain : {false, true}) {
        // Each round lets exactly one operation fail, moving on by one each time. If a save took
        // 20 operations, rounds 0 to 19 would each hit one, and round 20 would fail none and end
        // the loop.
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE(fmt::format("operation {}", failing));
            StartWithOneStepSaved();
            FaultyFileSystem& disk = FaultyFileSystem::Install();
            Play(2);
            int operations = 0;
            disk.fails = [&](auto&&...) { return operations++ == failing; };
            bool hasCompleted = false;
            Game().SaveData([&] { hasCompleted = true; });
            engine->Step();
            // The callback runs after a failed save too, so a caller waiting for it is not left
            // hanging.
            EXPECT_TRUE(hasCompleted);
            if (operations <= failing)
                break;
            EXPECT_THAT(notices, ElementsAre(saveFailed));

            if (savesAgain)
                Save();
            Restart();
            // Without another save either step may be found, since the failure can fall before or
            // after the point where the new save counts. With another save both matchers ask for
            // step 2.
            EXPECT_THAT(Steps(), testing::AnyOf(Wholly(2), Wholly(savesAgain ? 2 : 1)));
        }
    }
}

TEST_F(SavingTest, KilledAtAnyOperationTheNextStartIsWhollyOldOrWhollyNew)
{
    // An exit code that differs from 0 tells a child stopped in the middle of a save from one that
    // completed it.
    constexpr int killed = 9;
    std::set<int> outcomes;
    for (int last = 0;; ++last) {
        SCOPED_TRACE(fmt::format("operation {}", last));
        StartWithOneStepSaved();
        // A fresh engine has started no thread, so it is safe to fork.
        const pid_t child = fork();
        if (child == 0) {
            FaultyFileSystem& disk = FaultyFileSystem::Install();
            Play(2);
            // The count is captured by value and runs down inside the child: with `last` at 0 the
            // child ends before its first operation.
            disk.fails = [left = last](auto&&...) mutable {
                // `_exit` runs no destructors or exit handlers, so nothing gets the chance to
                // finish or tidy the save.
                if (left-- == 0)
                    _exit(killed);
                return false;
            };
            Save();
            // The child must end here; returning would carry on the test run in a second process.
            _exit(0);
        }
        int status = 0;
        ASSERT_TRUE(waitpid(child, &status, 0) == child && WIFEXITED(status));
        // A normal exit means the save had fewer operations than `last` allows, so every stopping
        // point has been tried.
        if (WEXITSTATUS(status) != killed)
            break;

        // This is the parent's first use of the game since its restart, so it loads the folder
        // just as the child left it.
        EXPECT_THAT(Steps(), testing::AnyOf(Wholly(1), Wholly(2)));
        EXPECT_THAT(Files(), testing::Not(testing::Contains("commit")));
        EXPECT_THAT(engine->log.Errors(), testing::IsEmpty());
        outcomes.insert(Steps()[0]);
    }
    // Both outcomes must occur; if one were missing, the loop would not have reached both sides of
    // the commit.
    EXPECT_THAT(outcomes, ElementsAre(1, 2));
}

TEST_F(SavingTest, ThePlayerIsToldOnceForEachRunOfFailures)
{
    bool isFull = false;
    FaultyFileSystem::Install().fails = [&](std::string_view operation, auto&&) {
        return isFull && operation == "write";
    };
    int step = 0;
    // The first two failures give one notice, the success ends that run, and the last two give one
    // more.
    for (const bool fails : {true, true, false, true, true}) {
        isFull = fails;
        Play(++step);
        Save();
    }
    EXPECT_THAT(notices, ElementsAre(saveFailed, saveFailed));
}

TEST_F(SavingTest, DamagedFilesAreKeptAsideAndTheRestIsLoaded)
{
    StartWithOneStepSaved();
    const fs::path file = SaveFolder() / "qp1.dat";
    const std::string sound = FileContent(file).value();
    // Whole-file damage: empty, three million letters, and 200 zero bytes. Cuts at several lengths
    // and an altered stretch of the same length follow.
    std::vector<std::string> damaged{"", std::string(3'000'000, 'A'), std::string(200, '\0')};
    for (const size_t size : {size_t{3}, size_t{4}, size_t{35}, sound.size() - 1})
        damaged.push_back(sound.substr(0, size));
    damaged.push_back(std::string(sound).replace(20, 4, "AAAA"));
    // These files are well formed outside but hold the wrong JSON: no target, a list, a number for
    // a list, text for an id, and a missing end.
    for (const char* text : {"{}", "[]", R"({"target":7})", R"({"target":[{"id":"1"}]})", R"({"target":[{"id":1})"}) {
        Plant("qp1", text);
        // Read before anything calls `Game()`, because loading would move the file aside and shift
        // the numbering checked at the end.
        damaged.push_back(FileContent(file).value());
    }

    for (const std::string& content : damaged) {
        home.Write("sorvanta/qp1.dat", content);
        Restart();
        // Only the quest progress is lost; the other three files still give step 1.
        EXPECT_THAT(Steps(), ElementsAre(1, 1, 0, 1));
        // Saving writes a new `qp1.dat`, which must not touch the copies set aside.
        Save();
        engine->Step(3);
        EXPECT_THAT(notices, ElementsAre(HasSubstr("読み込めませんでした")));
    }
    // The damage of round i must be in the copy numbered i + 1, so no later copy replaces an
    // earlier one. A failure prints the index instead of the contents.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(FileContent(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
}

TEST_F(SavingTest, EveryFileMayBeCutOffGarbledOrWronglyTyped)
{
    StartWithOneStepSaved();
    // Tells which of the four numbers each file feeds. Damage to a file not named here must leave
    // all four at 1.
    const std::map<std::string_view, size_t> stepOf{{"oi1", 0}, {"sr1", 1}, {"qp1", 2}, {"pi1", 3}};
    for (const std::string_view key : SavedState::Keys()) {
        SCOPED_TRACE(key);
        const fs::path file = SaveFolder() / fmt::format("{}.dat", key);
        const std::string sound = FileContent(file).value();
        // Files that hold a list get a number as its entry; the others get a list where an object
        // is needed.
        const bool isList = StringFastPrefs::Get(key)->starts_with(R"({"target")");
        Plant(key, isList ? R"({"target":[7]})" : "[]");
        const std::string damaged[] = {sound.substr(0, sound.size() / 2), std::string(sound).replace(8, 8, "AAAAAAAA"),
                                       FileContent(file).value()};

        for (size_t i = 0; i < std::size(damaged); ++i) {
            home.Write(file.lexically_relative(home.Path()), damaged[i]);
            Restart();
            std::array<int, 4> expected{1, 1, 1, 1};
            if (stepOf.contains(key))
                expected[stepOf.at(key)] = 0;
            EXPECT_EQ(Steps(), expected) << i;
            // With `obc1` damaged the two starting characters take the place of the lost ones, so
            // this holds for every key.
            EXPECT_THAT(Game().OwnedBattleCharaIds(), ElementsAre(1, 3));
            Save();
            engine->Step(3);
            EXPECT_THAT(notices, ElementsAre(HasSubstr("読み込めませんでした"))) << i;
            EXPECT_EQ(FileContent(fmt::format("{}.damaged-{}", file.string(), i + 1)), damaged[i]);
        }
        // The sound file goes back, so each key is tried with all the others whole.
        home.Write(file.lexically_relative(home.Path()), sound);
    }
    Restart();
    EXPECT_THAT(Steps(), Wholly(1));
}

TEST_F(SavingTest, ASaveFromAnotherDeviceStartsANewGameWithOneNotice)
{
    StartWithOneStepSaved();
    // Changed before the first use of `Game()`, so the load meets files that are intact but belong
    // to another device id.
    home.Write("sorvanta/device-id", std::string(32, 'f'));
    EXPECT_THAT(Steps(), Wholly(0));
    EXPECT_THAT(Game().OwnedBattleCharaIds(), ElementsAre(1, 3));
    engine->Step(3);
    EXPECT_EQ(notices.size(), 1u);
    // All eleven files are set aside, not deleted, and the player still gets a single notice for
    // them.
    EXPECT_THAT(Files(), testing::Contains(testing::EndsWith(".dat.damaged-1")).Times(11));
}

TEST_F(SavingTest, AFileThatTheDiskWithheldIsNotOverwrittenInThatRun)
{
    Game().FindOwnedBattleChara(1)->LevelUp();
    Game().UpdateOwnedSpellData(Game().FindOwnedSpell(101)->id, 0);
    Game().AddSpell(10, 1);
    Save();
    // Taken before the restart, to show later that the cards outlive a run in which their
    // characters could not be read.
    const auto cards = Game().OwnedSpellList();
    Restart();

    FaultyFileSystem& disk = FaultyFileSystem::Install();
    // Only operations on `obc1.dat` fail, so its contents stay whole on the disk while this run
    // has to do without them.
    disk.fails = [](std::string_view, const fs::path& path) { return path.filename() == "obc1.dat"; };
    // Level 1 is that of the starting character used in this run; the saved one is at level 2.
    EXPECT_EQ(Game().FindOwnedBattleChara(1)->lv, 1);
    // The disk works again from here. The save below must still refuse this file, or the starting
    // character would replace the saved one.
    disk.fails = {};
    engine->Step(2);
    Play(1);
    Save();
    EXPECT_THAT(notices, ElementsAre(HasSubstr("読み込めませんでした"), saveFailed));

    Restart();
    EXPECT_EQ(Game().FindOwnedBattleChara(1)->lv, 2);
    EXPECT_EQ(Game().OwnedSpellList(), cards);
    // The save that reported a failure did write the four files `Play` changes.
    EXPECT_THAT(Steps(), Wholly(1));
}

TEST_F(SavingTest, SavedValuesAreBroughtIntoRange)
{
    // Every value here is outside its range: level 0 becomes 1, the revivals stop at 5, -4 becomes
    // 0 and deck place 9 becomes 3. The second entry for id 1 is dropped.
    Plant("obc1", R"({"target":[{"id":1,"lv":0,"reviveCount":2000000000,"plusMp":-4,"numberInDeck":9},{"id":1}]})");
    // A sound but empty list is taken at its word: no starting cards are handed out for it.
    Plant("os1", R"({"target":[]})");
    Plant("pi1", R"({"currentLoginBonusNo":2147483647,"nextBackupValidTime":9223372036854775807})");
    Plant("ks1", R"({"bgmVolume":-1,"seVolume":8.5,"spellAutoDisposeRarity":6})");

    ASSERT_EQ(Game().OwnedBattleCharaList().size(), 1u);
    const OwnedBattleCharaData& chara = Game().OwnedBattleCharaList()[0];
    EXPECT_THAT((std::array{chara.lv, chara.reviveCount, chara.plusMp, chara.numberInDeck}), ElementsAre(1, 5, 0, 3));
    EXPECT_THAT(Game().OwnedSpellList(), testing::IsEmpty());
    EXPECT_EQ(Game().PlayerInfo().currentLoginBonusNo, 3);
    // The largest possible tick count lies beyond the calendar and is brought back to the year
    // 9999.
    EXPECT_EQ(Game().PlayerInfo().NextBackupValidDateTime().year, 9999);
    EXPECT_EQ(Game().SettingInfo().bgmVolume, 0);
    EXPECT_EQ(Game().SettingInfo().seVolume, 1);
    EXPECT_EQ(Game().SettingInfo().spellAutoDisposeRarity, 4);
}

TEST_F(SavingTest, IdsWithoutAReleasedRowAreUnlistedButStayInTheSave)
{
    // Character 77 has no row, so it is left out of the party too, despite holding place 1.
    Plant("obc1", R"({"target":[{"id":77,"lv":9,"numberInDeck":1},{"id":1,"numberInDeck":2}]})");
    Plant("os1", R"({"target":[{"id":5,"spellId":30,"charaId":1},{"id":6,"spellId":10,"charaId":1}]})");
    EXPECT_THAT(Game().OwnedBattleCharaIds(), ElementsAre(1));
    EXPECT_EQ(Game().SortieBattleCharaList().size(), 1u);
    EXPECT_EQ(Game().OwnedSpellList().size(), 1u);
    Save();

    Restart();
    // Read after a save and a restart, so the entry hidden from the lists has passed through the
    // file.
    EXPECT_THAT(Game().CreateBackupSaveData().ownedBattleCharaListJson, HasSubstr(R"("id":77,"lv":9)"));
    MasterDataManager::Instance().SetUnReleasedDataAvailable(true);
    // The switch and this refresh bring the hidden card into the list without loading again.
    Game().RefreshReleasedData();
    EXPECT_EQ(Game().FindOwnedSpell(SmallTables::unreleasedCard)->charaId, 1);
}

TEST_F(SavingTest, CharactersWhoseCardsAreLostGetTheirStartingDecksBack)
{
    const size_t startingCount = Game().OwnedSpellList().size();
    Game().FindOwnedBattleChara(1)->lv = 9;
    Save();
    // The text breaks off, so the cards count as lost, unlike a list that is sound and empty.
    Plant("os1", R"({"target":[{"id":)");

    Restart();
    EXPECT_EQ(Game().FindOwnedBattleChara(1)->lv, 9);
    // The check for emptiness keeps the comparison from passing with a starting count of 0.
    EXPECT_THAT(Game().OwnedSpellList(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::SizeIs(startingCount)));
}

TEST_F(SavingTest, ARestoreReplacesAllButTheExchangeCounts)
{
    Play(1);
    Game().AddBattleChara(2, 3);
    Game().AddExchangedCountData(1, 1);
    CloudSaveData backup = Game().CreateBackupSaveData();
    backup.userCode = "0123456789";
    backup.password = "654321";
    // An empty text for this list is accepted and restores an empty list, so the track unlocked
    // below must be gone afterwards.
    backup.bgmUnlockedListJson = "";

    Restart();
    Game().AddExchangedCountData(2, 5);
    Game().AddBgmUnlockData(1);
    ASSERT_TRUE(Game().ApplyRestoreSaveData(backup));
    // `Play(1)` set the backup count to 1 and the restore adds one, hence the 2 at the end.
    EXPECT_THAT(Steps(), ElementsAre(1, 1, 1, 2));
    EXPECT_FALSE(Game().IsBgmUnlocked(1));
    // The local count for 2 stays, and the count for 1, added before the backup was made, does not
    // come back.
    EXPECT_THAT(Game().ExchangedCountDataList(), ElementsAre(ExchangedCountData{2, 5}));
    EXPECT_EQ(Game().FindOwnedBattleChara(2)->Passive(CharaStat::Hp), 41);
    EXPECT_EQ(Game().PlayerInfo().backupUserCode + Game().PlayerInfo().backupPassword, "0123456789654321");
    EXPECT_TRUE(Game().PlayerInfo().IsWithinNextBackupTime());
}

TEST_F(SavingTest, ADamagedBackupChangesNothing)
{
    const CloudSaveData sound = Game().CreateBackupSaveData();
    std::vector<CloudSaveData> damaged(3, sound);
    // Settings, player data and characters are required: a backup with any of the three empty is
    // refused.
    damaged[0].settingDataJson = damaged[1].playerDataJson = damaged[2].ownedBattleCharaListJson = "";
    // Adds one copy for each uploaded text with its last character cut off. Each text must hold at
    // least one character for this.
    for (const auto& text : CloudSaveData::UploadedTexts())
        (damaged.emplace_back(sound).*text.json).pop_back();

    // Played after the copies were made, so a restore that applied only some of the texts would
    // bring a number back to 0.
    Play(1);
    for (const CloudSaveData& backup : damaged) {
        EXPECT_FALSE(backup.Check());
        EXPECT_FALSE(Game().ApplyRestoreSaveData(backup));
        EXPECT_THAT(Steps(), Wholly(1));
    }
}

} // namespace
} // namespace Sorvanta
