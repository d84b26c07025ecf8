/*
 * Changes several files as one by writing staged copies, creating a marker and renaming the
 * copies, with syncs in between so that the disk sees the steps in order. Commit runs Prepare,
 * Stage and the marker write, then hands over to Recover, so a normal commit and the completion of
 * an interrupted one share PutInPlace. The object remembers nothing about a commit: the names in
 * the folder decide what Read and Recover do, which lets a later process finish the work.
 */
#include "platform/storage/AtomicFolder.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::string_view markerName = "commit";
constexpr std::string_view stagedSuffix = ".new";

std::string StagedName(const std::string& name)
{
    return name + std::string(stagedSuffix);
}

bool Contains(std::span<const std::string> names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

AtomicFolder::AtomicFolder(FileSystem::Path path) : files(FileSystem::Current()), path(std::move(path)) {}

Result<std::optional<std::string>> AtomicFolder::Read(const std::string& name, size_t maxSize) const
{
    // A limit of 0 only asks whether the marker exists: the answer is then an empty string rather
    // than no value.
    const auto marker = files->Read(path / markerName, 0);
    if (!marker)
        return marker.Error();
    if (marker->has_value()) {
        auto staged = files->Read(path / StagedName(name), maxSize);
        if (!staged || staged->has_value())
            return staged;
    }
    // With no marker, staged files do not count. With one, a missing staged copy means that the
    // commit left this file alone or has already renamed it.
    return files->Read(path / name, maxSize);
}

Status AtomicFolder::Commit(std::span<const File> changed) const
{
    if (Status prepared = Prepare(); !prepared)
        return prepared;
    if (Status staged = Stage(changed); !staged)
        return staged;
    // Stage has synced the contents and their names by now, so a marker vouches for complete
    // files.
    if (Status marked = files->Write(path / markerName, {}); !marked)
        return marked;
    return Recover();
}

Status AtomicFolder::Recover() const
{
    const auto names = files->List(path);
    if (!names)
        return names.Error();
    return Contains(*names, markerName) ? PutInPlace(*names) : Status{};
}

Result<std::string> AtomicFolder::MoveAside(const std::string& name) const
{
    if (const Status recovered = Recover(); !recovered)
        return recovered.Error();
    const auto names = files->List(path);
    if (!names)
        return names.Error();

    std::string newName;
    // The empty name forces a first round. If "a.damaged-1" is taken, the second round tries
    // "a.damaged-2".
    for (int number = 1; newName.empty() || Contains(*names, newName); ++number)
        newName = fmt::format("{}.damaged-{}", name, number);
    if (const Status moved = files->Rename(path / name, path / newName); !moved)
        return moved.Error();
    return newName;
}

Status AtomicFolder::Remove(const std::string& name) const
{
    // A staged copy under a marker would otherwise bring the file back at the next recovery.
    if (Status recovered = Recover(); !recovered)
        return recovered;
    return files->Remove(path / name);
}

/// Leaves the folder with no marker and no staged file.
Status AtomicFolder::Prepare() const
{
    if (Status created = files->CreateFolder(path); !created)
        return created;
    // Staged files under a marker are committed data, so they must be in place before the loop
    // below deletes what is staged.
    if (Status recovered = Recover(); !recovered)
        return recovered;
    const auto names = files->List(path);
    if (!names)
        return names.Error();
    for (const std::string& name : *names) {
        if (!name.ends_with(stagedSuffix))
            continue;
        if (Status removed = files->Remove(path / name); !removed)
            return removed;
    }
    // Were the last marker to come back after a power cut, it would vouch for the files that are staged next.
    return files->Sync(path);
}

Status AtomicFolder::Stage(std::span<const File> changed) const
{
    for (const File& file : changed) {
        const FileSystem::Path staged = path / StagedName(file.name);
        if (Status written = files->Write(staged, file.content); !written)
            return written;
        if (Status synced = files->Sync(staged); !synced)
            return synced;
    }
    return files->Sync(path);
}

Status AtomicFolder::PutInPlace(std::span<const std::string> names) const
{
    // The marker must be on the disk before the first rename, and the last rename before the marker goes.
    if (Status synced = files->Sync(path); !synced)
        return synced;
    for (const std::string& name : names) {
        if (!name.ends_with(stagedSuffix))
            continue;
        // Only the last extension goes, so "save.json.new" becomes "save.json". After a stop
        // halfway, the next run finds just the names that still end in ".new".
        if (Status renamed = files->Rename(path / name, (path / name).replace_extension()); !renamed)
            return renamed;
    }
    if (Status synced = files->Sync(path); !synced)
        return synced;
    // This removal is not synced here. A marker that comes back finds no staged files and is
    // removed again.
    return files->Remove(path / markerName);
}

} // namespace Platform
