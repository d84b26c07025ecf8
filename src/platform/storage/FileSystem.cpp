/*
 * Carries out file operations through POSIX calls and std::filesystem, and turns their errors into
 * results that name the path and the system's reason. Read, Write, Sync and FolderLock open files
 * through Descriptor, which closes them when its owner goes. A missing file or folder is a normal
 * answer for List, Read and Remove, but a failure for Sync and Rename.
 */
#include "platform/storage/FileSystem.h"

#include "platform/base/Log.h"
#include "platform/base/Singletons.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform {
namespace {

using Path = FileSystem::Path;

constexpr mode_t ownerOnlyFile = S_IRUSR | S_IWUSR;
constexpr mode_t ownerOnlyFolder = S_IRWXU;

// Owns one open file or folder. It cannot be copied, since a second owner would close the same
// number again. Close-on-exec keeps a started program from inheriting the file, and with it a
// folder's lock.
class Descriptor {
public:
    // Non-blocking, so that a pipe lying where a file belongs cannot hang the game.
    Descriptor(const Path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, ownerOnlyFile))
    {
    }
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }
    // The number is given up before the result of close is known, so the destructor does not close
    // it a second time, even after an error.
    bool Close() { return !IsOpen() || close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

struct CurrentFileSystem {
    std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
};

Failure LastError(std::string_view verb, const Path& path)
{
    // The reason is read first, as building the message could change errno.
    const std::string reason = std::generic_category().message(errno);
    return Fail("cannot {} {}: {}", verb, path.string(), reason);
}

} // namespace

std::shared_ptr<FileSystem>& FileSystem::Current()
{
    return Singleton<CurrentFileSystem>().files;
}

Status FileSystem::CreateFolder(const Path& folder)
{
    std::error_code error;
    // An absolute path gives a relative name such as "saves" a parent to check and to sync.
    const Path path = std::filesystem::absolute(folder, error);
    if (std::filesystem::is_directory(path, error))
        return {};
    // This ends the recursion, since the root has no relative part.
    if (!path.has_relative_path())
        return Fail("cannot create a folder at \"{}\"", folder.string());
    // With only "/a" present, "/a/b/c" first makes "/a/b" through this call. The qualified name
    // keeps the recursion in this class even when a derived one overrides the method.
    if (Status parent = FileSystem::CreateFolder(path.parent_path()); !parent)
        return parent;
    // Another thread or process may have made the folder since the check, hence EEXIST is
    // accepted.
    if (mkdir(path.c_str(), ownerOnlyFolder) != 0 && errno != EEXIST)
        return LastError("create", path);
    // The new name is an entry of the parent, so it is the parent that must reach the disk.
    return FileSystem::Sync(path.parent_path());
}

Result<std::vector<std::string>> FileSystem::List(const Path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // Errors go into the code instead of being thrown, and end the loop. The names come in no
    // particular order.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    if (error && error != std::errc::no_such_file_or_directory)
        return Fail("cannot list {}: {}", folder.string(), error.message());
    return names;
}

Result<std::optional<std::string>> FileSystem::Read(const Path& file, size_t maxSize)
{
    const Descriptor descriptor(file, O_RDONLY);
    if (!descriptor.IsOpen() && errno == ENOENT)
        return std::nullopt;
    if (!descriptor.IsOpen())
        return LastError("open", file);

    std::string content;
    std::array<char, 16 * 1024> buffer;
    // With a limit of 0 nothing is read, and an existing file gives an empty string. With 20000, a
    // full first read of 16384 bytes leaves 3616 to ask for.
    while (content.size() < maxSize) {
        const ssize_t count =
            read(descriptor.Number(), buffer.data(), std::min(buffer.size(), maxSize - content.size()));
        if (count == 0)
            break;
        if (count > 0)
            content.append(buffer.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            return LastError("read", file);
    }
    return content;
}

Status FileSystem::Write(const Path& file, std::string_view content)
{
    // The old content is gone as soon as this opens, so a later failure leaves a partial file. A
    // symbolic link as the last part of the path is refused, not followed.
    Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!descriptor.IsOpen())
        return LastError("create", file);
    while (!content.empty()) {
        // The system may take only part of the content, so the loop goes on with the rest, and
        // repeats a call that a signal interrupted.
        const ssize_t count = write(descriptor.Number(), content.data(), content.size());
        if (count >= 0)
            content.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            return LastError("write", file);
    }
    // Some write errors show up only on closing, so the result counts here, unlike in the
    // destructor.
    return descriptor.Close() ? Status{} : LastError("write", file);
}

Status FileSystem::Sync(const Path& path)
{
    const Descriptor descriptor(path, O_RDONLY);
    // Some file systems cannot sync a folder and say so with EINVAL; there is no more to be done on those.
    if (!descriptor.IsOpen() || (fsync(descriptor.Number()) != 0 && errno != EINVAL))
        return LastError("sync", path);
    return {};
}

Status FileSystem::Rename(const Path& from, const Path& to)
{
    return rename(from.c_str(), to.c_str()) == 0 ? Status{} : LastError("rename", from);
}

Status FileSystem::Remove(const Path& file)
{
    return unlink(file.c_str()) == 0 || errno == ENOENT ? Status{} : LastError("remove", file);
}

Result<FolderLock> FolderLock::Acquire(const Path& folder)
{
    FolderLock lock;
    if (const Status created = FileSystem::Current()->CreateFolder(folder); !created) {
        Log::Warning("{}", created.Reason());
        return lock;
    }
    // Copies of the lock share this one descriptor, and closing it when the last copy goes
    // releases the lock.
    const auto descriptor = std::make_shared<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes flock return at once with EWOULDBLOCK when the folder is taken, instead of
    // waiting. If the open failed, flock is skipped and errno still holds the reason of the open.
    if (descriptor->IsOpen() && flock(descriptor->Number(), LOCK_EX | LOCK_NB) == 0)
        lock.descriptor = descriptor;
    else if (errno == EWOULDBLOCK)
        return Fail("another copy of the game is already using {}", folder.string());
    else
        Log::Warning("{}", LastError("lock", folder).reason);
    return lock;
}

} // namespace Platform
