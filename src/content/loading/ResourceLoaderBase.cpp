/*
 * Loads assets by name, keeps them in a dictionary and reports when a whole list is done. The list
 * overloads end in `LoadList`, which sends each name through `LoadUntyped`; that answers from the
 * dictionary or starts an asynchronous load. Failures are not kept, so the next request for that
 * name tries again.
 */
#include "content/loading/ResourceLoaderBase.h"

#include "platform/assets/Assets.h"

namespace Sorvanta {

UntypedResourceLoader::UntypedResourceLoader(std::string resourceNamePrefix, const AssetType* assetType,
                                             NameRule nameRule)
    : resourceNamePrefix(std::move(resourceNamePrefix)), assetType(assetType), nameRule(nameRule)
{
}

Stream<> UntypedResourceLoader::LoadResourceListAsObservable()
{
    // Reads the preload list on subscription, so a list set after this call but before subscribing
    // still counts.
    return Stream<>(Bound([this](Observer<> observer) { LoadList(resourceNameList, observer); }));
}

Stream<> UntypedResourceLoader::LoadResourceListAsObservable(std::vector<std::string> names)
{
    return Stream<>(Bound([this, names = std::move(names)](Observer<> observer) { LoadList(names, observer); }));
}

Stream<> UntypedResourceLoader::LoadResourceListAsObservable(const std::vector<int>& idList)
{
    std::vector<std::string> names;
    std::ranges::transform(idList, std::back_inserter(names), nameRule);
    return LoadResourceListAsObservable(std::move(names));
}

// The dictionary lets go of its handles before `DropUnused` runs, since a handle held here would
// keep its asset in use. The cached id names stay.
void UntypedResourceLoader::Release()
{
    resourceNameList.clear();
    cachedDictionary.clear();
    AssetCache::DropUnused();
}

const std::string& UntypedResourceLoader::GetResourceNameById(int id)
{
    // One map search both finds and reserves the entry, and the rule runs once per id. Master data
    // must therefore be ready before an id is first asked for. The returned reference survives
    // later insertions, as map nodes do not move.
    const auto [entry, isNew] = cachedResourceName.try_emplace(id);
    if (isNew)
        entry->second = GetSpecificResourceNameById(id);
    return entry->second;
}

Asset<void> UntypedResourceLoader::GetUntyped(const std::string& resourceName) const
{
    const auto found = cachedDictionary.find(resourceName);
    return found == cachedDictionary.end() ? nullptr : found->second;
}

Subscription UntypedResourceLoader::LoadUntyped(Owner& lifeObj, const std::string& resourceName,
                                                std::function<void(Asset<void>)> onLoadCompleted)
{
    if (const auto cached = GetUntyped(resourceName)) {
        onLoadCompleted(cached);
        return {};
    }

    const std::string key = fmt::format("{}_{}", resourceNamePrefix, resourceName);
    if (!assetType)
        Log::Fatal(fmt::format("{} was asked for before its asset type was installed", key));
    const auto onArrived = [this, key, resourceName, onLoadCompleted](const Result<Asset<void>>& loaded) {
        // Two overlapping loads of one name can both arrive; the first stays in the dictionary.
        if (loaded)
            cachedDictionary.try_emplace(resourceName, *loaded);
        else
            Log::Error("{} did not load: {}", key, loaded.Reason());
        onLoadCompleted(loaded.ValueOr(nullptr));
    };
    // Both owners hold the load: the caller may go first, and the callback uses this loader
    // through `this`.
    return lifeObj.Own(Own(Assets::LoadUntypedByKeyAsync(*assetType, key, onArrived)));
}

void UntypedResourceLoader::LoadList(const std::vector<std::string>& names, const Observer<>& observer)
{
    // The count is shared because callbacks outlive this call, and starts full because cached
    // names call back inside the loop. With three names, one of them cached, it goes from 3 to 2
    // at once and reaches 0 after two arrivals. A failure counts too, and an empty list starts at
    // 0.
    const auto pending = std::make_shared<size_t>(names.size());
    for (const std::string& name : names)
        LoadUntyped(*this, name, [pending](const Asset<void>&) { --*pending; });
    Own(observer);
    When([pending] { return *pending == 0; }).Feed(observer);
}

} // namespace Sorvanta
