/*
 * Checks that a folder's commits are atomic under power cuts, that a folder has one holder at a
 * time, and where the device identifier comes from. ForgetfulDisk stands in for the real file
 * system: it counts operations, fails when they run out, and can produce the disk as it might look
 * after a restart. FolderOn installs such a disk as the current file system, CommitAll and ReadAll
 * then work through AtomicFolder. The identifier test swaps in a file system that overrides a
 * single file.
 */
#include "platform/storage/AtomicFolder.h"

#include "harness/SteppedEngine.h"
#include "platform/storage/DeviceIdentifier.h"
#include "platform/system/Device.h"
#include "support/FaultyFileSystem.h"

#include <gmock/gmock.h>

#include <climits>

namespace Platform {
namespace {

/// One folder on a disk that keeps, through a power cut, only what was synced and any choice of the other changes
/// to its names.
class ForgetfulDisk : public FileSystem {
public:
    // A name can reach the disk before its text does: a file that was written but not synced comes
    // back empty after a cut.
    struct Content {
        std::string written;
        std::string synced;
    };
    using Names = std::map<std::string, std::shared_ptr<Content>>;

    /// Every operation fails once this many have been made.
    int operationsLeft = INT_MAX;

    size_t PendingCount() const { return pending.size(); }

    /// The disk after the cut. Bit `i` of `survivors` says whether the `i`-th pending change reached it.
    std::shared_ptr<ForgetfulDisk> AfterPowerCut(unsigned survivors) const
    {
        // Starts from the names at the last folder sync and replays the surviving changes in their
        // original order. With survivors = 5, binary 101, changes 0 and 2 are replayed and change
        // 1 is lost.
        Names kept = durable;
        for (size_t i = 0; i < pending.size(); ++i) {
            if (survivors >> i & 1)
                pending[i](kept);
        }
        const auto disk = std::make_shared<ForgetfulDisk>();
        // Copies the content instead of sharing it, since a sync on the restarted disk would
        // otherwise alter what the next choice of survivors finds.
        for (const auto& [name, content] : kept)
            disk->names[name] = std::make_shared<Content>(Content{content->synced, content->synced});
        disk->durable = disk->names;
        return disk;
    }

    Status CreateFolder(const Path&) override { return {}; }
    Result<std::vector<std::string>> List(const Path&) override
    {
        const auto keys = names | std::views::keys;
        return std::vector<std::string>(keys.begin(), keys.end());
    }
    Result<std::optional<std::string>> Read(const Path& file, size_t) override
    {
        const auto found = names.find(file.filename());
        return found == names.end() ? std::nullopt : std::optional(found->second->written);
    }
    Status Write(const Path& file, std::string_view text) override
    {
        // A write makes new content instead of changing the old, so a durable name still leads to
        // the earlier synced text if this change is lost.
        const auto content = std::make_shared<Content>(Content{std::string(text)});
        return Change([=](Names& in) { in[file.filename()] = content; });
    }
    Status Sync(const Path& path) override
    {
        if (operationsLeft-- <= 0)
            return Fail("no power");
        // A path that is no known file is taken for the folder itself: its sync makes the present
        // names durable and leaves nothing pending.
        if (const auto file = names.find(path.filename()); file != names.end()) {
            file->second->synced = file->second->written;
        } else {
            durable = names;
            pending.clear();
        }
        return {};
    }
    Status Rename(const Path& from, const Path& to) override
    {
        // The content is looked up now and not at replay, so the rename can survive even when the
        // write that created its source did not. The source must exist, or at() throws.
        return Change([=, content = names.at(from.filename())](Names& in) {
            in.erase(from.filename());
            in[to.filename()] = content;
        });
    }
    Status Remove(const Path& file) override
    {
        return Change([=](Names& in) { in.erase(file.filename()); });
    }

private:
    Status Change(const std::function<void(Names&)>& change)
    {
        if (operationsLeft-- <= 0)
            return Fail("no power");
        // Applied at once for the running program and recorded for replay. A change refused for
        // lack of power does neither.
        change(names);
        pending.push_back(change);
        return {};
    }

    Names names;
    Names durable;
    std::vector<std::function<void(Names&)>> pending;
};

class StorageTest : public testing::Test, protected Harness::SteppedEngine {
protected:
    static AtomicFolder FolderOn(std::shared_ptr<FileSystem> disk)
    {
        FileSystem::Current() = std::move(disk);
        return AtomicFolder("folder");
    }

    static Status CommitAll(const AtomicFolder& saves, const std::string& text)
    {
        return saves.Commit(std::vector<AtomicFolder::File>{{"a", text}, {"b", text}, {"c", text}});
    }

    static std::string ReadAll(const AtomicFolder& saves)
    {
        std::string all;
        // A file that is absent reads as "-", so a half-done commit shows up as a mixture such as
        // "2-1".
        for (const char* name : {"a", "b", "c"})
            all += saves.Read(name, 100)->value_or("-");
        return all;
    }
};

TEST_F(StorageTest, APowerCutAtAnyPointLeavesACommitWhollyDoneOrWhollyUndone)
{
    // Each round lets the second commit make one more operation than the last, until it succeeds;
    // by then a cut has been tried at each point before its end.
    for (int operations = 0;; ++operations) {
        const auto disk = std::make_shared<ForgetfulDisk>();
        ASSERT_TRUE(CommitAll(FolderOn(disk), "1"));
        disk->operationsLeft = operations;
        const bool isCommitted{CommitAll(FolderOn(disk), "2")};

        // Tries each subset of the pending changes: three of them make eight restarts.
        for (unsigned survivors = 0; survivors < 1u << disk->PendingCount(); ++survivors) {
            SCOPED_TRACE(fmt::format("cut after {} operations, survivors {:b}", operations, survivors));
            const AtomicFolder restarted = FolderOn(disk->AfterPowerCut(survivors));
            const std::string found = ReadAll(restarted);
            // A commit that reported failure may still have taken effect, but one that reported
            // success must be there.
            EXPECT_THAT(found, testing::AnyOf("222", isCommitted ? "222" : "111"));

            // What was left over must not slip in with a later commit of other files.
            ASSERT_TRUE(restarted.Commit(std::vector<AtomicFolder::File>{{"d", "3"}}));
            EXPECT_EQ(ReadAll(restarted), found);
        }
        if (isCommitted)
            break;
    }
}

TEST_F(StorageTest, OnlyOneHolderHasAFolderAtATime)
{
    const std::string path = Device::Current().dataFolder;
    {
        const auto first = FolderLock::Acquire(path);
        ASSERT_TRUE(first);
        const auto second = FolderLock::Acquire(path);
        ASSERT_FALSE(second);
        EXPECT_THAT(second.Reason(), testing::HasSubstr(path));
    }
    EXPECT_TRUE(FolderLock::Acquire(path));
}

/// A system whose machine id the test chooses.
struct SystemWithId : FileSystem {
    Result<std::optional<std::string>> Read(const Path& file, size_t maxSize) override
    {
        return file.filename() == "machine-id" ? machineId : FileSystem::Read(file, maxSize);
    }

    Result<std::optional<std::string>> machineId = std::nullopt;
};

TEST_F(StorageTest, TheDeviceIdentifierIsTheMachineIdOrElseOneThatIsKept)
{
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    const std::filesystem::path keptFile = std::filesystem::path(Device::Current().dataFolder) / "device-id";
    const auto system = std::make_shared<SystemWithId>();
    FileSystem::Current() = system;

    system->machineId = machineId + "\n";
    EXPECT_EQ(*DeviceIdentifier(), machineId);
    // A failed read must not lead to a made-up identifier: it would be kept and, as the last step
    // shows, win over the machine id from then on.
    system->machineId = Fail("the disk failed");
    EXPECT_FALSE(DeviceIdentifier());
    EXPECT_EQ(FileContent(keptFile), std::nullopt);

    system->machineId = std::string("uninitialized\n");
    const std::string made = *DeviceIdentifier();
    EXPECT_EQ(FileContent(keptFile), made + "\n");
    system->machineId = machineId;
    EXPECT_EQ(*DeviceIdentifier(), made);
}

} // namespace
} // namespace Platform
