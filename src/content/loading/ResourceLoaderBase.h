#pragma once

#include "core/base/Namespaces.h"
#include "platform/assets/AssetCache.h"
#include "platform/scene/Template.h"

#include <map>

namespace Sorvanta {

/// The part of a loader that does not depend on the type of its assets.
class UntypedResourceLoader : public Owner {
public:
    /// The name of a master id's asset; empty for an id without a row.
    using NameRule = std::string (*)(int id);

    /// `assetType` is none for a type that a higher floor defines, and installs with `SetAssetType`.
    UntypedResourceLoader(std::string resourceNamePrefix, const AssetType* assetType, NameRule nameRule = DecimalName);

    void SetAssetType(const AssetType& type) { assetType = &type; }
    const std::string& ResourceNamePrefix() const { return resourceNamePrefix; }
    std::string GetSpecificResourceNameById(int id) const { return nameRule(id); }

    /// Replaces the preload list.
    template <std::ranges::range Ids = std::vector<int>>
    void SetResourceIdList(Ids&& ids)
    {
        resourceNameList.clear();
        for (const int id : ids)
            resourceNameList.push_back(GetResourceNameById(id));
    }

    /// Each subscription loads the whole list, and gets one event in the first update in which every name has
    /// arrived or failed. Without an argument the list is the preload list.
    Stream<> LoadResourceListAsObservable();
    Stream<> LoadResourceListAsObservable(std::vector<std::string> names);
    Stream<> LoadResourceListAsObservable(const std::vector<int>& idList);

    /// Forgets the preload list and the loaded assets, which stay valid for whoever still holds them.
    void Release();

protected:
    const std::string& GetResourceNameById(int id);
    Asset<void> GetUntyped(const std::string& resourceName) const;
    Subscription LoadUntyped(Owner& lifeObj, const std::string& resourceName,
                             std::function<void(Asset<void>)> onLoadCompleted);

private:
    static std::string DecimalName(int id) { return std::to_string(id); }
    void LoadList(const std::vector<std::string>& names, const Observer<>& observer);

    std::string resourceNamePrefix;
    const AssetType* assetType;
    NameRule nameRule;
    std::map<std::string, Asset<void>> cachedDictionary;
    std::vector<std::string> resourceNameList;
    std::map<int, std::string> cachedResourceName;
};

/// Loads the assets whose keys share a prefix, and keeps them until it is released.
/// `Handle` is what callers get: an `Asset<T>`, or a `TemplateOf<T>`.
template <class Handle>
class ResourceLoaderBase : public UntypedResourceLoader {
public:
    using Loaded = std::function<void(const Handle&)>;
    using UntypedResourceLoader::UntypedResourceLoader;

    /// The asset if it has been loaded, and otherwise none.
    Handle Get(const std::string& resourceName) const { return Typed(GetUntyped(resourceName)); }
    Handle Get(int id) { return Get(GetResourceNameById(id)); }

    /// Calls back at once with an asset that is already loaded, and otherwise in a later frame. A failure is logged
    /// and calls back with none. Destroying `lifeObj`, or disposing the result, gives the load up without a call.
    Subscription LoadAsset(Owner& lifeObj, const std::string& resourceName, Loaded onLoadCompleted = {})
    {
        return LoadUntyped(lifeObj, resourceName, [onLoadCompleted = std::move(onLoadCompleted)](Asset<void> asset) {
            Call(onLoadCompleted, Typed(std::move(asset)));
        });
    }

    Subscription LoadAsset(Owner& lifeObj, int id, Loaded onLoadCompleted = {})
    {
        return LoadAsset(lifeObj, GetSpecificResourceNameById(id), std::move(onLoadCompleted));
    }

private:
    static Handle Typed(const Asset<void>& asset)
    {
        if constexpr (requires { typename Handle::element_type; })
            return std::static_pointer_cast<typename Handle::element_type>(asset);
        else
            return {std::static_pointer_cast<const Template>(asset)};
    }
};

} // namespace Sorvanta
