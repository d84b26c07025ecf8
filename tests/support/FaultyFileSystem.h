#pragma once

#include "platform/storage/FileSystem.h"

#include <functional>

namespace Platform {

/// The real disk, with a say for the test ahead of each operation.
class FaultyFileSystem : public FileSystem {
public:
    /// Becomes the current file system. The save store must not have been used yet.
    static FaultyFileSystem& Install()
    {
        const auto files = std::make_shared<FaultyFileSystem>();
        Current() = files;
        return *files;
    }

    /// True makes the operation fail. It may be called on the thread that writes the files.
    std::function<bool(std::string_view operation, const Path& path)> fails;

    Status CreateFolder(const Path& folder) override
    {
        return Fails("create", folder) ? fault : FileSystem::CreateFolder(folder);
    }
    Result<std::vector<std::string>> List(const Path& folder) override
    {
        return Fails("list", folder) ? fault : FileSystem::List(folder);
    }
    Result<std::optional<std::string>> Read(const Path& file, size_t maxSize) override
    {
        return Fails("read", file) ? fault : FileSystem::Read(file, maxSize);
    }
    /// Can fail twice: before it begins, and when half of the content is written.
    Status Write(const Path& file, std::string_view content) override
    {
        if (Fails("write", file) || !FileSystem::Write(file, content.substr(0, content.size() / 2)))
            return fault;
        return Fails("finish", file) ? fault : FileSystem::Write(file, content);
    }
    /// Only pretends, which keeps the tests quick.
    Status Sync(const Path& path) override { return Fails("sync", path) ? fault : Status{}; }
    Status Rename(const Path& from, const Path& to) override
    {
        return Fails("rename", from) ? fault : FileSystem::Rename(from, to);
    }
    Status Remove(const Path& file) override { return Fails("remove", file) ? fault : FileSystem::Remove(file); }

private:
    bool Fails(std::string_view operation, const Path& path) const { return fails && fails(operation, path); }

    const Failure fault{"the disk failed"};
};

/// The whole of a file on the real disk, or none.
inline std::optional<std::string> FileContent(const std::filesystem::path& file)
{
    return FileSystem().Read(file, SIZE_MAX).ValueOr(std::nullopt);
}

} // namespace Platform
