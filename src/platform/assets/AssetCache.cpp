#include "platform/assets/AssetCache.h"

#include "platform/base/Singletons.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

namespace Platform::AssetCache {
namespace {

using Key = std::pair<std::string, std::type_index>;

struct Cache {
    Asset<void> Find(const Key& key)
    {
        const std::scoped_lock lock(mutex);
        const auto found = assets.find(key);
        return found == assets.end() ? nullptr : found->second;
    }

    /// When two threads loaded the same file at once, the first copy serves both.
    Asset<void> Keep(const Key& key, const Asset<void>& asset)
    {
        const std::scoped_lock lock(mutex);
        return assets.try_emplace(key, asset).first->second;
    }

    std::mutex mutex;
    std::map<Key, Asset<void>> assets;
};

thread_local std::vector<Key> loadsUnderWay;

} // namespace

Result<Asset<void>> Load(const AssetType& type, std::string_view folder, std::string_view name)
{
    const Key key{fmt::format("{}{}{}", folder, name, type.extension), type.type};
    if (auto cached = Singleton<Cache>().Find(key))
        return cached;
    if (std::ranges::count(loadsUnderWay, key) > 0)
        return Fail("{}: refers to itself", key.first);

    loadsUnderWay.push_back(key);
    const auto loaded = type.load(key.first);
    loadsUnderWay.pop_back();
    return loaded ? Singleton<Cache>().Keep(key, *loaded) : loaded;
}

void DropUnused()
{
    Cache& cache = Singleton<Cache>();
    const std::scoped_lock lock(cache.mutex);
    // Dropping one asset can leave those that it held unused in turn.
    while (std::erase_if(cache.assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

} // namespace Platform::AssetCache
