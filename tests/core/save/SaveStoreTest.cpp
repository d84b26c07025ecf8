/*
 * Tests the path of saved values from the key cache through encryption to the files, and back. The
 * openssl command serves as an independent second implementation, so both directions of the file
 * format are compared with something other than the game's own code. Flushes run on a background
 * file lane, and the helpers wait for it before a result is read. Restart drops what is held in
 * memory, which forces later reads to go to the files.
 */
#include "core/save/AesManager.h"
#include "core/save/PrefsUtils.h"
#include "core/save/SaveCipher.h"
#include "platform/storage/DeviceIdentifier.h"
#include "platform/system/Deployment.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Sorvanta {
namespace {

using namespace StringFastPrefs;
using testing::ElementsAre;

// These three bytes stand in front of the encoded text, which is why the tests cut content at
// position 3.
const std::string byteOrderMark = "\xEF\xBB\xBF";

class SaveStoreTest : public GameFixture {
protected:
    static bool FlushAndWait(bool forceSave = false)
    {
        std::optional<bool> hasSucceeded;
        FlushAll(forceSave, [&](const Status& outcome) { hasSucceeded = static_cast<bool>(outcome); });
        // The callback refers to the local above, so the lane must be finished before this method
        // returns. If no callback came, value() throws, which keeps a missing answer apart from a
        // failed one.
        Jobs::Finish(Jobs::Lane::Files);
        return hasSucceeded.value();
    }

    /// What `openssl enc` makes of the input.
    std::string OpenSsl(const std::string& arguments, std::string_view input) const
    {
        home.Write("in", input);
        // The options -a -A ask for Base64 on a single line, the form in which the game stores it.
        const std::string command =
            fmt::format("openssl enc {0} -a -A -in '{1}/in' -out '{1}/out'", arguments, home.Path().string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return FileContent(home.Path() / "out").value_or("");
    }

    static std::string DesArguments()
    {
        // DES takes eight bytes, here the deployment's prefix followed by the first four
        // characters of the device identifier. Each is written as two hex digits, which holds for
        // plain ASCII characters.
        std::string key;
        for (const char c : Deployment::Current().saveKeyPrefix + DeviceIdentifier()->substr(0, 4))
            key += fmt::format("{:02x}", c);
        // OpenSSL 3 keeps DES in its legacy provider. Naming that one stops the default provider
        // from loading by itself, so both are listed. The same digits serve as key and as
        // initialization vector.
        return fmt::format("-des-cbc -provider legacy -provider default -K {0} -iv {0}", key);
    }
};

TEST_F(SaveStoreTest, OpenSslReadsWhatTheGameWrote)
{
    Game().AddScenarioReadData(5);
    Save();

    const std::string content = FileContent(SaveFolder() / "sr1.dat").value();
    ASSERT_TRUE(content.starts_with(byteOrderMark));
    // The match covers the whole text, so a line break inside the Base64 would fail it.
    EXPECT_THAT(content.substr(3), testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(OpenSsl("-d " + DesArguments(), content.substr(3)), R"({"target":[{"scenarioId":5}]})");
}

TEST_F(SaveStoreTest, TheGameReadsWhatOpenSslWroteWithOrWithoutMarks)
{
    const std::string text = R"({"target":[{"scenarioId":9}]})";
    // In the second round the mark stands both before the Base64 and inside the encrypted text,
    // and reading has to drop it in both places.
    for (const std::string& mark : {std::string(), byteOrderMark}) {
        home.Write("sorvanta/sr1.dat", mark + OpenSsl(DesArguments(), mark + text));
        // Without a restart the game could answer from memory and never open the new file.
        Restart();
        EXPECT_TRUE(Game().HasScenarioRead(9));
        EXPECT_THAT(engine->log.Errors(), testing::IsEmpty());
    }
}

TEST_F(SaveStoreTest, AesAgreesWithOpenSsl)
{
    Deployment::Current().aesPassword = "";
    // With no password set, encryption must report a failure and not use an empty one.
    EXPECT_FALSE(AesManager::EncryptString("lamp"));

    Deployment::Current().aesPassword = "wick";
    Deployment::Current().aesSalt = "saltsalt";
    // The digits after -S are the bytes of the salt above in hex, and the iteration count and hash
    // must match the game's for the texts to agree.
    const std::string expected =
        OpenSsl("-aes-128-cbc -pbkdf2 -md sha1 -iter 1000 -k wick -S 73616c7473616c74", "灯り");
    EXPECT_EQ(*AesManager::EncryptString("灯り"), expected);
    EXPECT_EQ(*AesManager::DecryptString(expected), "灯り");
    EXPECT_FALSE(AesManager::DecryptString("not Base64!"));
    // This is valid Base64, but it decodes to three bytes, which cannot be a whole number of
    // 16-byte AES blocks.
    EXPECT_FALSE(AesManager::DecryptString("AAAA"));
}

TEST_F(SaveStoreTest, AnEmptyTextIsTheMarkAlone)
{
    const SaveCipher cipher("Srvt", "ab");
    // Padding would normally turn even an empty text into one full block, so this case has to be
    // handled apart in both directions.
    EXPECT_EQ(*cipher.Encrypt(""), byteOrderMark);
    EXPECT_EQ(*cipher.Decrypt(byteOrderMark), "");
}

TEST_F(SaveStoreTest, OnlyChangedKeysAreWritten)
{
    std::vector<std::string> written;
    // The hook is used as a recorder: it returns false, so no operation is made to fail. Files are
    // first written under a name ending in ".new", and the stem removes that ending.
    FaultyFileSystem::Install().fails = [&](std::string_view operation, const std::filesystem::path& path) {
        if (operation == "write" && path.string().ends_with(".dat.new"))
            written.push_back(path.stem());
        return false;
    };
    const auto flush = [&](bool forceSave = false) {
        EXPECT_TRUE(FlushAndWait(forceSave));
        // Handing out the list also empties it, so each call reports its own writes alone.
        return std::exchange(written, {});
    };

    ASSERT_TRUE(Set("b", "1") && Set("a", "1"));
    // The order is that in which the keys were first set, not the alphabetical one.
    EXPECT_THAT(flush(), ElementsAre("b.dat", "a.dat"));
    ASSERT_TRUE(Set("b", "1"));
    EXPECT_THAT(flush(), ElementsAre());
    // Going to another value and back still counts as a change, whereas setting the same value
    // again did not.
    ASSERT_TRUE(Set("a", "2") && Set("a", "1"));
    EXPECT_THAT(flush(), ElementsAre("a.dat"));
    EXPECT_THAT(flush(true), ElementsAre("b.dat", "a.dat"));

    // A key that is being written is left out, and what it was given meanwhile is not forgotten.
    ASSERT_TRUE(Set("a", "3"));
    Flush("a", false, {});
    ASSERT_TRUE(Set("a", "4") && Set("b", "4"));
    // The "a.dat" in this list comes from the single flush that was already under way with the
    // value 3. The value 4 waits for the next flush.
    EXPECT_THAT(flush(), ElementsAre("a.dat", "b.dat"));
    EXPECT_THAT(flush(), ElementsAre("a.dat"));
}

TEST_F(SaveStoreTest, AFileThatCannotBeReadIsNeitherCachedNorOverwritten)
{
    home.Write("sorvanta/a.dat", "garbage!");
    EXPECT_FALSE(Get("a"));
    EXPECT_FALSE(Set("a", "1"));
    // A forced flush succeeds because the unreadable key was never taken into the cache, so there
    // is nothing to write over its file.
    EXPECT_TRUE(FlushAndWait(true));
    EXPECT_EQ(FileContent(SaveFolder() / "a.dat"), "garbage!");

    std::filesystem::remove(SaveFolder() / "a.dat");
    // Once the file is gone the key reads as empty, which shows that the earlier failure was not
    // remembered.
    EXPECT_EQ(*Get("a"), "");
}

TEST_F(SaveStoreTest, DeletingReachesOnlyKeysTouchedInThisRun)
{
    ASSERT_TRUE(Set("a", "1") && Set("b", "2") && FlushAndWait());
    Restart();
    // This key has not been read or set since the restart, so the call leaves its file alone.
    // Reading "a" on the next line is enough to put that key within reach of DeleteAll.
    Delete("b");
    EXPECT_EQ(*Get("a"), "1");
    FastPrefsUtils::DeleteAll();
    EXPECT_EQ(*Get("a"), "");
    EXPECT_EQ(*Get("b"), "2");
}

TEST_F(SaveStoreTest, ListsAndDictionariesAreWrapped)
{
    using Dictionary = std::map<std::string, int>;
    // A list that was never saved gives no value at all, which differs from a saved empty list.
    EXPECT_EQ(*PrefsUtils::LoadList<int>("list"), std::nullopt);
    ASSERT_TRUE(PrefsUtils::SetList<int>("list", {}));
    EXPECT_EQ(*Get("list"), R"({"target":[]})");
    EXPECT_EQ(*PrefsUtils::LoadList<int>("list"), std::vector<int>{});
    // The wrapped list is no plain number, so loading it as one has to fail.
    EXPECT_FALSE(FastPrefsUtils::Load<int>("list"));

    ASSERT_TRUE(PrefsUtils::SetDict("dict", Dictionary{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(*Get("dict"), R"({"keys":["a","b"],"values":[1,2]})");
    // A key without a matching value is left out, and the pairs before it are kept.
    ASSERT_TRUE(Set("dict", R"({"keys":["a","b","c"],"values":[1,2]})"));
    EXPECT_EQ((*PrefsUtils::LoadDict<std::string, int>("dict")), (Dictionary{{"a", 1}, {"b", 2}}));
}

} // namespace
} // namespace Sorvanta
