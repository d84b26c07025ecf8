#pragma once

#include "platform/base/Result.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The file operations behind the player's data. What it creates is for the owner only. Any thread may use it.
class FileSystem {
public:
    using Path = std::filesystem::path;

    /// The real disk, unless a test has put another in its place.
    static std::shared_ptr<FileSystem>& Current();

    virtual ~FileSystem() = default;

    /// Makes the folder and those on the way to it.
    virtual Status CreateFolder(const Path& folder);
    /// The names in a folder; none when it does not exist.
    virtual Result<std::vector<std::string>> List(const Path& folder);
    /// The first `maxSize` bytes of a file, or none when it does not exist.
    virtual Result<std::optional<std::string>> Read(const Path& file, size_t maxSize);
    /// Creates or replaces a file in place. Nothing is safe from a power cut before `Sync`.
    virtual Status Write(const Path& file, std::string_view content);
    /// Waits until a file's content, or a folder's names, are on the disk.
    virtual Status Sync(const Path& path);
    /// Replaces `to` in one step.
    virtual Status Rename(const Path& from, const Path& to);
    /// Succeeds when there is no such file.
    virtual Status Remove(const Path& file);
};

/// Keeps other processes from taking the same folder for as long as it lives. A killed process leaves no stale lock.
class FolderLock {
public:
    /// Fails only when another holder has the folder: one that cannot be locked at all is no reason not to play.
    static Result<FolderLock> Acquire(const FileSystem::Path& folder);

private:
    std::shared_ptr<const void> descriptor;
};

} // namespace Platform
