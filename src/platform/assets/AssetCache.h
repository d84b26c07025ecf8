#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Result.h"

#include <string>
#include <typeinfo>

namespace Platform {

/// How to load the assets of one type.
struct AssetType {
    const std::type_info& type;
    /// Where the names that data files use are found, with its closing slash; empty for the asset folder itself.
    std::string_view folder;
    std::string_view extension;
    Result<Asset<void>> (*load)(const std::string& path);
};

/// Keeps one copy of each loaded file. Any thread may ask.
namespace AssetCache {

/// The asset in the file "<folder><name><extension>", loaded now unless it already is.
Result<Asset<void>> Load(const AssetType& type, std::string_view folder, std::string_view name);

/// Lets go of the assets that nobody else holds.
void DropUnused();

} // namespace AssetCache
} // namespace Platform
