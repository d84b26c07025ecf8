/*
 * Gives access to the asset bundle settings, which are loaded from a resource on first use and
 * then kept in a singleton. `Values` falls back to built-in defaults when the resource is not
 * there, and `AssetVersion` prefers a version set at run time to the configured one.
 */
#include "content/bundles/AssetBundleConfig.h"

#include "platform/assets/Assets.h"
#include "platform/base/Singletons.h"

namespace Tessel::AssetBundle {
namespace {

using namespace Platform;

struct Settings {
    Asset<AssetBundleConfig> instance;
    std::string assetVersion;
};

} // namespace

void AssetBundleConfig::Describe(Fields<AssetBundleConfig>& fields)
{
    fields.Add("loadType", &AssetBundleConfig::loadType);
    fields.Add("assetBundleFolderName", &AssetBundleConfig::assetBundleFolderName);
    fields.Add("defaultServerAddress", &AssetBundleConfig::defaultServerAddress);
    fields.Add("timeOutSeconds", &AssetBundleConfig::timeOutSeconds);
    fields.Add("isAppendHashName", &AssetBundleConfig::isAppendHashName);
    fields.Add("defaultAssetVersion", &AssetBundleConfig::defaultAssetVersion);
    fields.Add("filenameExtension", &AssetBundleConfig::filenameExtension);
}

Asset<AssetBundleConfig> AssetBundleConfig::Instance()
{
    auto& instance = Singleton<Settings>().instance;
    // A failed load leaves this empty, so the next call tries again.
    if (!instance)
        instance = Assets::LoadResource<AssetBundleConfig>(configName);
    return instance;
}

const AssetBundleConfig& AssetBundleConfig::Values()
{
    static const AssetBundleConfig defaults;
    const auto instance = Instance();
    // The reference outlives the local handle because the singleton holds the asset as well.
    return instance ? *instance : defaults;
}

std::string AssetBundleConfig::AssetVersion()
{
    const std::string& chosen = Singleton<Settings>().assetVersion;
    // An empty version means that none was chosen, so setting an empty one returns to the default.
    return chosen.empty() ? Values().defaultAssetVersion : chosen;
}

void AssetBundleConfig::SetAssetVersion(std::string version)
{
    Singleton<Settings>().assetVersion = std::move(version);
}

} // namespace Tessel::AssetBundle
