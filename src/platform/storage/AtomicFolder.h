#pragma once

#include "platform/storage/FileSystem.h"

#include <span>

namespace Platform {

/// A folder whose files change together or not at all, whatever fails and whenever the process or the power stops.
///
/// A commit writes each file as "<name>.new" and then creates the empty file "commit". From that moment on the
/// ".new" files count: they are renamed into place, by this run or the next, and the marker is removed. Without the
/// marker they are leftovers. Only one thread of one process may change the folder at a time.
class AtomicFolder {
public:
    struct File {
        std::string name;
        std::string content;
    };

    /// Works through the file system that is current now.
    explicit AtomicFolder(FileSystem::Path path);

    /// The first `maxSize` bytes of the committed file, or none when there is no such file.
    Result<std::optional<std::string>> Read(const std::string& name, size_t maxSize) const;
    /// After a failure the folder reads as wholly old or as wholly new.
    Status Commit(std::span<const File> changed) const;
    /// Completes a commit that was interrupted, if there is one.
    Status Recover() const;
    /// Renames a file to "<name>.damaged-<n>" with the first number that is free, and gives that name.
    Result<std::string> MoveAside(const std::string& name) const;
    Status Remove(const std::string& name) const;

private:
    Status Prepare() const;
    Status Stage(std::span<const File> changed) const;
    Status PutInPlace(std::span<const std::string> names) const;

    std::shared_ptr<FileSystem> files;
    FileSystem::Path path;
};

} // namespace Platform
