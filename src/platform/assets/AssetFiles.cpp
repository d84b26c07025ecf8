/*
 * Finds and reads asset files by relative path, from a list of folders and from sets of files in
 * memory. Locate checks the path and takes the first folder that has it; the mounted sets are
 * asked only when that fails. Overlay puts a folder at the front of the list, while Mount adds a
 * set without keeping it alive.
 */
#include "platform/assets/AssetFiles.h"

#include "platform/base/Singletons.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

namespace Platform::AssetFiles {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::vector<fs::path> inOrder{DefaultFolder()};
};

struct Mounts {
    /// The file's bytes, which keep their set alive.
    std::shared_ptr<const std::string> Find(std::string_view path)
    {
        const std::scoped_lock lock(mutex);
        for (const auto& [prefix, mounted] : sets) {
            const auto files = mounted.lock();
            // The prefix is cut off only for the set that it belongs to: "mount2/a.xml" is looked
            // up as "a.xml" there, but whole in the other sets.
            const auto file = files ? files->find(path.substr(path.starts_with(prefix) ? prefix.size() : 0))
                                    : FileSet::const_iterator();
            if (files && file != files->end())
                return {files, &file->second};
        }
        return nullptr;
    }

    std::mutex mutex;
    std::vector<std::pair<std::string, std::weak_ptr<const FileSet>>> sets;
    // This only counts up, so the prefix of a set that is gone is not given out again.
    int mountCount = 0;
};

bool StaysInside(std::string_view path)
{
    const auto isPlainName = [](std::string_view name) {
        // Refusing empty names rules out a leading slash, which would make `folder / path` drop
        // the folder. The length 2 is given so that the null character counts as one of those to
        // find.
        return !name.empty() && name != "." && name != ".." && name.find_first_of({"\\\0", 2}) == name.npos;
    };
    return std::ranges::all_of(Split(path, '/'), isPlainName);
}

Result<std::string> Locate(std::string_view path)
{
    if (!StaysInside(path))
        return Fail("{}: not a path inside the asset folder", path);
    for (const fs::path& folder : Singleton<Folders>().inOrder) {
        if (std::error_code ignored; fs::is_regular_file(folder / path, ignored))
            return (folder / path).string();
    }
    return Fail("{}: no such asset", path);
}

} // namespace

std::string DefaultFolder()
{
    std::error_code ignored;
    // Takes off the program's name and then its folder, so /usr/bin/game leads to /usr.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/sorvanta/assets";
}

void Overlay(std::string folder)
{
    auto& folders = Singleton<Folders>().inOrder;
    folders.emplace(folders.begin(), std::move(folder));
}

std::string StreamingFolder()
{
    return Singleton<Folders>().inOrder.front() / "streaming";
}

std::string Mount(const std::shared_ptr<const FileSet>& files)
{
    Mounts& mounts = Singleton<Mounts>();
    const std::scoped_lock lock(mounts.mutex);
    std::erase_if(mounts.sets, [](const auto& entry) { return entry.second.expired(); });
    return mounts.sets.emplace_back(fmt::format("mount{}/", ++mounts.mountCount), files).first;
}

bool Exists(std::string_view path)
{
    return Locate(path) || Singleton<Mounts>().Find(path);
}

Result<std::string> Read(std::string_view path)
{
    const auto location = Locate(path);
    if (!location) {
        const auto mounted = Singleton<Mounts>().Find(path);
        return mounted ? *mounted : location;
    }
    std::ifstream file(*location, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the position is its size. One that did not open gives -1,
    // which becomes 0, and the read below then fails.
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return Fail("{}: cannot be read", path);
    return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    // The set sorts the paths and keeps one that several folders have only once.
    std::set<std::string> paths;
    for (const fs::path& root : Singleton<Folders>().inOrder) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().native().ends_with(extension))
                paths.insert(entry.path().lexically_relative(root));
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace Platform::AssetFiles
