#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Enum.h"
#include "platform/data/Describe.h"

#include <string>

namespace Tessel::AssetBundle {

NAMED_ENUM(LoadType, Network = 0, StreamingAssets = 1, ResourcesLoad = 2);

/// Where bundles come from: the built-in resource "AssetBundleConfig".
struct AssetBundleConfig {
    static constexpr std::string_view configName = "AssetBundleConfig";
    static void Describe(Platform::Fields<AssetBundleConfig>& fields);

    /// The asset, or none; a missing one is looked for again at the next call.
    static Platform::Asset<AssetBundleConfig> Instance();
    /// The asset's values, or the defaults below when it is missing.
    static const AssetBundleConfig& Values();

    /// The version that was set at run time, unless that is empty, and otherwise the asset's.
    static std::string AssetVersion();
    static void SetAssetVersion(std::string version);

    LoadType loadType = LoadType::Network;
    std::string assetBundleFolderName;
    /// Ends in a slash.
    std::string defaultServerAddress;
    /// How long a download may go without progress.
    float timeOutSeconds = 30;
    /// Bundle files carry "_" and their content hash behind their name.
    bool isAppendHashName = false;
    std::string defaultAssetVersion;
    std::string filenameExtension;
};

} // namespace Tessel::AssetBundle
