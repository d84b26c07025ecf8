#pragma once

#include "content-check/rules/Report.h"
#include "content/loading/ResourceLoadManager.h"
#include "platform/assets/Assets.h"

namespace Sorvanta::ContentCheck {

inline ResourceLoadManager& Loaders()
{
    return ResourceLoadManager::Instance();
}

/// What the loader would give for the name, loaded here and now.
template <class T>
Result<Asset<T>> LoadThrough(const ResourceLoaderBase<Asset<T>>& loader, std::string_view name)
{
    return Assets::TryLoadByKey<T>(fmt::format("{}_{}", loader.ResourceNamePrefix(), name));
}

/// The asset that a cell names, or none after blaming the cell.
template <class T>
Asset<T> ExpectAsset(const RowCheck& check, std::string_view column, const ResourceLoaderBase<Asset<T>>& loader,
                     std::string_view name)
{
    const Result<Asset<T>> asset = LoadThrough(loader, name);
    check.Expect(static_cast<bool>(asset), column, asset.Reason());
    return asset.ValueOr(nullptr);
}

} // namespace Sorvanta::ContentCheck
