#pragma once

#include "content/bundles/AssetLoaderBase.h"

namespace Platform {
class BundleFetch;
}

namespace Tessel::AssetBundle {

/// What the three loaders of real bundles share: calls wait for the manifest, and a fetch that stalls times out.
class BundleSourceLoader : public OptimizedAssetLoaderBase {
public:
    void Load(LoadOrder order, std::string assetName, AssetCallback completedEvent) override;
    void Load(LoadOrder order, AssetCallback completedEvent) override;
    void Load(LoadOrder order, std::vector<std::string> assetNames, AssetsCallback completedEvent) override;
    void LoadScene(std::string assetBundleName, std::string sceneName, SceneMode sceneMode,
                   SceneCallback completedEvent, ErrorCallback errorEvent) override;
    /// Also destroys the loader's object.
    void Release() override;

protected:
    /// The form in which a name goes on to the queue.
    virtual std::string BundleNameFor(const std::string& name) const;
    virtual std::string ManifestAddress(const std::string& url) const;
    /// What to report about a fetch that ended without a bundle.
    virtual ErrorType ManifestFailure(const Platform::BundleFetch& fetch) const;
    virtual ErrorType BundleFailure(const Platform::BundleFetch& fetch) const = 0;

private:
    Platform::Subscription LoadManifest(const std::string& url, BundleCallback completedEvent,
                                        ErrorCallback errorEvent) override;
    Platform::Subscription LoadBundle(const Record& cachedAssetData, BundleCallback completedEvent,
                                      ErrorCallback errorEvent) override;
};

/// Reads bundles from the streamed-assets folder.
class AssetLoaderFromStreamingAssets final : public BundleSourceLoader {
public:
    static AssetLoaderFromStreamingAssets& CreateInstance()
    {
        return CreateSourceLoader<AssetLoaderFromStreamingAssets>();
    }

private:
    std::string BundleNameFor(const std::string& name) const override { return name; }
    std::string ManifestAddress(const std::string& url) const override { return url; }
    ErrorType BundleFailure(const Platform::BundleFetch&) const override { return ErrorType::Null; }
};

/// Downloads bundles through the disk cache. An error status from the server counts as a missing bundle.
class AssetLoaderFromWebRequest final : public BundleSourceLoader {
public:
    static AssetLoaderFromWebRequest& CreateInstance() { return CreateSourceLoader<AssetLoaderFromWebRequest>(); }

private:
    ErrorType ManifestFailure(const Platform::BundleFetch& fetch) const override;
    ErrorType BundleFailure(const Platform::BundleFetch& fetch) const override;
};

/// Downloads bundles through the disk cache. An error status from the server counts as a network error.
class AssetLoaderFromWWW final : public BundleSourceLoader {
public:
    static AssetLoaderFromWWW& CreateInstance() { return CreateSourceLoader<AssetLoaderFromWWW>(); }

private:
    ErrorType BundleFailure(const Platform::BundleFetch& fetch) const override;
};

} // namespace Tessel::AssetBundle
