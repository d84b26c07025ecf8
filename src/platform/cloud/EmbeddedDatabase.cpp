/*
 * Keeps each node in a JSON file of one folder. The Start methods hand copies of what they need to
 * a job in the Files lane, and the operation is concluded with the job's result. Load and Store
 * share one rule: an empty file means that there is no node.
 */
#include "platform/cloud/EmbeddedDatabase.h"

#include "platform/base/Strings.h"
#include "platform/system/Jobs.h"

namespace Platform {
namespace {

std::string FileName(std::string_view path)
{
    // "Fruit/a/apple" becomes "Fruit-a-apple.json".
    return ReplaceAll(path, "/", "-") + ".json";
}

/// A commit cannot remove a file, so a removed node is first an empty one.
Result<std::optional<std::string>> Load(const AtomicFolder& folder, std::string_view path)
{
    auto json = folder.Read(FileName(path), CloudNode::maxSize + 1);
    // This cannot be mistaken for a node without children, which is stored as "{}".
    if (json && *json == "")
        return std::nullopt;
    return json;
}

Status Store(const AtomicFolder& folder, std::span<const AtomicFolder::File> files)
{
    if (Status committed = folder.Commit(files); !committed)
        return committed;
    // The commit has already made these nodes read as missing, so a file that cannot be removed
    // does no harm to the result and its failure is ignored.
    for (const auto& [name, content] : files) {
        if (content.empty())
            std::ignore = folder.Remove(name);
    }
    return {};
}

} // namespace

void EmbeddedDatabase::StartSignIn(const Operation& operation, const std::string&, const std::string&)
{
    Perform(operation, [] { return Status{}; });
}

void EmbeddedDatabase::StartRead(const Operation& operation, const std::string& path)
{
    Jobs::Compute(
        Jobs::Lane::Files,
        [folder = folder, path] {
            const auto json = Load(folder, path);
            return json ? Decode(*json) : json.Error();
        },
        [operation](const Result<std::optional<CloudNode>>& node) { operation.Found(node); });
}

void EmbeddedDatabase::StartUpdate(const Operation& operation, std::vector<Write> writes)
{
    std::vector<AtomicFolder::File> files;
    for (auto& [path, json] : writes)
        files.push_back({FileName(path), std::move(json).value_or("")});
    Perform(operation, [folder = folder, files = std::move(files)] { return Store(folder, files); });
}

void EmbeddedDatabase::StartSetValue(const Operation& operation, const std::string& path, CloudNode::Child child)
{
    Perform(operation, [folder = folder, path, child = std::move(child)]() -> Status {
        // Reading and writing back happen in one job, so no other job of the lane can change the
        // node in between. A failed read ends here, because going on would replace the other
        // children with this one.
        const auto stored = Load(folder, path);
        const Result<std::string> json = stored ? WithChild(*stored, child) : stored.Error();
        if (!json)
            return json.Error();
        return Store(folder, std::array{AtomicFolder::File{FileName(path), *json}});
    });
}

void EmbeddedDatabase::Perform(const Operation& operation, std::function<Status()> work)
{
    // An operation that ends early does not stop the work: the job still runs, and its late status
    // is dropped by Reply.
    Jobs::Compute(Jobs::Lane::Files, std::move(work),
                  [operation](const Status& status) { operation.Conclude(status); });
}

} // namespace Platform
