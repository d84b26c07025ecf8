#pragma once

#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/streams/Subscription.h"

/// Loading assets by name and by key. Releasing one is letting go of it.
namespace Platform::Assets {

/// `TryLoadByKey` for a caller that does not see the type.
Result<Asset<void>> LoadUntypedByKey(const AssetType& type, std::string_view key);
/// The same off the main thread. `onDone` is called once, in a later frame, unless the result is disposed first.
Subscription LoadUntypedByKeyAsync(const AssetType& type, std::string key,
                                   std::function<void(Result<Asset<void>>)> onDone);

template <class T>
Result<Asset<T>> As(const Result<Asset<void>>& loaded)
{
    return loaded ? Result<Asset<T>>(std::static_pointer_cast<const T>(*loaded)) : loaded.Error();
}

/// The asset, or none after logging why.
template <class T>
Asset<T> LogFailure(Result<Asset<T>> loaded)
{
    if (!loaded)
        Log::Error("{}", loaded.Reason());
    return loaded.ValueOr(nullptr);
}

/// The asset of that name in `folder`, which ends in a slash.
template <class T>
Result<Asset<T>> TryLoadFrom(std::string_view folder, std::string_view name)
{
    return As<T>(AssetCache::Load(AssetTypeOf<T>(), folder, name));
}

/// The asset of that name in its type's own folder, as a data file would name it.
template <class T>
Result<Asset<T>> TryLoad(std::string_view name)
{
    return TryLoadFrom<T>(AssetTypeOf<T>().folder, name);
}

/// As `TryLoad`, but a failure is logged and gives none.
template <class T>
Asset<T> Load(std::string_view name)
{
    return LogFailure(TryLoad<T>(name));
}

/// A built-in resource, from "resources/".
template <class T>
Result<Asset<T>> TryLoadResource(std::string_view name)
{
    return TryLoadFrom<T>("resources/", name);
}

/// As `TryLoadResource`, but a failure is logged and gives none.
template <class T>
Asset<T> LoadResource(std::string_view name)
{
    return LogFailure(TryLoadResource<T>(name));
}

/// The asset with the key "<prefix>_<name>" in the asset storage (assets/catalog.xml), loaded here and now.
template <class T>
Result<Asset<T>> TryLoadByKey(std::string_view key)
{
    return As<T>(LoadUntypedByKey(AssetTypeOf<T>(), key));
}

} // namespace Platform::Assets
