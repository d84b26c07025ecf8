#pragma once

#include "content/bundles/AssetLoaderBase.h"

namespace Tessel::AssetBundle {

/// Uses no bundles: it loads built-in resources by path, and tries `AssetLoader::Variants` for one that is missing.
class AssetLoaderFromResources final : public AssetLoaderBase {
public:
    static AssetLoaderFromResources& CreateInstance() { return CreateSourceLoader<AssetLoaderFromResources>(); }

    /// The path to try after `path` has missed: the variant moves on to the next segment, and after the last one
    /// the plain path comes again.
    static std::string NextVariantPath(std::string_view path, std::string_view variant);

    bool IsLoading() const override;
    void Initialize(Action completedEvent, ErrorCallback errorEvent) override;
    void Load(LoadOrder order, std::string assetName, AssetCallback completedEvent) override;
    void Load(LoadOrder order, AssetCallback completedEvent) override;
    void LoadScene(std::string assetBundleName, std::string sceneName, SceneMode sceneMode,
                   SceneCallback completedEvent, ErrorCallback errorEvent) override;
    Record Download(const std::string& assetBundleName, Action completedEvent, ErrorCallback errorEvent,
                    RetryHandlingDelegate retryHandlingEvent) override;
    using AssetLoaderBase::DownloadProgress;
    float DownloadProgress(std::string_view) const override { return 1; }
    bool IsAlreadyDownloaded(const std::string&, bool) const override { return false; }
    void Release() override { Object().Destroy(); }

private:
    Platform::Subscription LoadManifest(const std::string&, BundleCallback, ErrorCallback) override { return {}; }
    Platform::Subscription LoadBundle(const Record&, BundleCallback, ErrorCallback) override { return {}; }
};

} // namespace Tessel::AssetBundle
