#include "platform/assets/AssetCache.h"

#include "platform/base/Singletons.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Platform::AssetCache {
namespace {

using Key = std::pair<std::string, std::type_index>;
/// A key to look for, without making a string. A stored key turns into one to be hashed or compared.
using KeyView = std::pair<std::string_view, std::type_index>;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const
    {
        return TextHash{}(key.first) * 31 + std::hash<std::type_index>{}(key.second);
    }
};

struct KeyEqual {
    using is_transparent = void;
    bool operator()(const KeyView& one, const KeyView& other) const { return one == other; }
};

struct Cache {
    Asset<void> Find(const KeyView& key)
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
    std::unordered_map<Key, Asset<void>, KeyHash, KeyEqual> assets;
};

thread_local std::vector<Key> loadsUnderWay;

} // namespace

Result<Asset<void>> Load(const AssetType& type, std::string_view folder, std::string_view name)
{
    // Most loads find the asset already there; putting its path together then allocates nothing after the first few.
    thread_local std::string path;
    path.assign(folder).append(name).append(type.extension);
    if (auto cached = Singleton<Cache>().Find({path, type.type}))
        return cached;
    const Key key{path, type.type};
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
