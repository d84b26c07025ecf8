/*
 * Resolves a key to a folder and a name through the catalog's groups and loads that asset through
 * the cache, either at once or as a job on the assets lane.
 */
#include "platform/assets/Assets.h"

#include "platform/streams/Stream.h"
#include "platform/system/Jobs.h"

namespace Platform::Assets {
namespace {

struct Catalog {
    struct Group {
        static void Describe(Fields<Group>& fields)
        {
            fields.Require("prefix", &Group::prefix);
            fields.Require("folder", &Group::folder);
        }

        std::string prefix;
        std::string folder;
    };

    static void Describe(Fields<Catalog>& fields) { fields.Add("Group", &Catalog::groups); }

    std::vector<Group> groups;
};

} // namespace

Result<Asset<void>> LoadUntypedByKey(const AssetType& type, std::string_view key)
{
    // After its first successful load the catalog comes from the asset cache.
    const auto catalog = TryLoad<Catalog>("catalog");
    if (!catalog)
        return catalog.Error();
    for (const auto& group : (*catalog)->groups) {
        // The underscore is part of the match, so the prefix "ui" does not claim "uikit_a". With
        // the folder "icons", "ui_ok" loads "ok" from "icons/". The first group that matches
        // decides.
        if (key.starts_with(group.prefix + "_"))
            return AssetCache::Load(type, group.folder + "/", key.substr(group.prefix.size() + 1));
    }
    return Fail("{}: the catalog has no group for this key", key);
}

Subscription LoadUntypedByKeyAsync(const AssetType& type, std::string key,
                                   std::function<void(Result<Asset<void>>)> onDone)
{
    const Observer<Result<Asset<void>>> request(std::move(onDone), {});
    // The job owns its key but holds `type` by reference, so the type must outlive it.
    Jobs::Compute(
        Jobs::Lane::Assets, [&type, key = std::move(key)] { return LoadUntypedByKey(type, key); },
        [request](const Result<Asset<void>>& loaded) {
            request.Next(loaded);
            request.Complete();
        });
    return request;
}

} // namespace Platform::Assets
