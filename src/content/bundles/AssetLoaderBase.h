#pragma once

#include "content/bundles/CachedAssetBundleData.h"
#include "platform/base/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

#include <list>

namespace Tessel::AssetBundle {

using AssetCallback = std::function<void(const Platform::Asset<void>&)>;
using AssetsCallback = std::function<void(const std::vector<Platform::Asset<void>>&)>;
/// A call that is put off until the manifest is there.
using ManifestLoadedDelegate = Action;
using SceneMode = Platform::Scenes::Mode;
using SceneCallback = Platform::Scenes::Loaded;

/// What the loads of one asset and of several have in common.
struct LoadOrder {
    const Platform::AssetType* type = nullptr;
    std::string assetBundleName;
    /// Lets go of the bundle as soon as the assets are out of it.
    bool isAutoUnload = true;
    ErrorCallback errorEvent;
    RetryHandlingDelegate retryHandlingEvent;
};

/// Loads the manifest, then serves all requests through one queue: one bundle at a time, dependencies first. A bundle
/// is kept until its last user unloads it. Every request ends in exactly one of its callbacks, unless it is unloaded.
class AssetLoaderBase : public Platform::Component {
public:
    static constexpr std::string_view manifestBundleName = "AssetBundleManifest";

    /// The queue and the cache, in the order of the requests.
    const std::list<Record>& CachedAssetList() const { return cachedAssetList; }
    virtual bool IsLoading() const;
    /// The failure that waits for a retry decision.
    const std::optional<AssetBundleException>& Exception() const { return exception; }

    /// Loads the manifest, unless it is there already.
    virtual void Initialize(Action completedEvent, ErrorCallback errorEvent);

    virtual void Load(LoadOrder order, std::string assetName, AssetCallback completedEvent) = 0;
    /// Loads the asset that is named like the last segment of the bundle's name.
    virtual void Load(LoadOrder order, AssetCallback completedEvent) = 0;
    /// The bundle stays held until `UnloadScene`.
    virtual void LoadScene(std::string assetBundleName, std::string sceneName, SceneMode sceneMode,
                           SceneCallback completedEvent, ErrorCallback errorEvent) = 0;
    /// Without `isUnloadScene` it only lets go of the bundle, and does not call back.
    virtual void UnloadScene(const std::string& assetBundleName, const std::string& sceneName, bool isUnloadScene,
                             Action completedEvent);
    void Unload(std::string_view mainAssetBundle, bool isForceRelease);

    /// Fetches a bundle into the disk cache without holding it. It needs the manifest; the record tells the progress.
    virtual Record Download(const std::string& assetBundleName, Action completedEvent, ErrorCallback errorEvent,
                            RetryHandlingDelegate retryHandlingEvent);
    /// Of the bundle that is loading; 1 in the frames in which one starts or ends.
    float DownloadProgress() const;
    virtual float DownloadProgress(std::string_view assetBundleName) const;
    virtual bool IsAlreadyDownloaded(const std::string& assetBundleName, bool isDependencies) const;

    /// Lets go of every bundle and of the manifest. Whoever still waits gets an error.
    virtual void Release();

protected:
    /// A fetch ends in one of its two callbacks, unless the subscription that it gives is disposed first.
    virtual Platform::Subscription LoadManifest(const std::string& url, BundleCallback completedEvent,
                                                ErrorCallback errorEvent) = 0;
    virtual Platform::Subscription LoadBundle(const Record& cachedAssetData, BundleCallback completedEvent,
                                              ErrorCallback errorEvent) = 0;

    const Platform::AssetBundleManifest& Manifest() const { return *assetBundleManifest; }
    std::string GetAssetBundleUrl(std::string_view assetBundleName) const;
    std::vector<std::string> GetDependenciesBundleName(std::string_view mainAssetBundleName) const;

    /// Puts a call off until the manifest is there. If the loader is released first, `errorEvent` is called instead.
    void SetManifestLoadedDelegate(ManifestLoadedDelegate manifestLoadedEvent, ErrorCallback errorEvent);
    Record Request(const std::string& assetBundleName, BundleCallback completedEvent, ErrorCallback errorEvent,
                   const RetryHandlingDelegate& retryHandlingEvent);
    /// Requests the bundle and hands it to `take`; then lets go of it if the order says so.
    void RequestFor(const LoadOrder& order, BundleCallback take);
    void LoadFile(const LoadOrder& order, const std::string& assetName, AssetCallback completedEvent);
    void LoadSceneFile(const std::string& assetBundleName, const std::string& sceneName, SceneMode sceneMode,
                       SceneCallback completedEvent, ErrorCallback errorEvent);

private:
    /// A caller who waits for the manifest.
    struct Pending {
        Action proceed;
        ErrorCallback errorEvent;
    };

    Record Find(std::string_view assetBundleName) const;
    void TakeManifest(const Bundle& manifestBundle);
    void FailInitialization(const AssetBundleException& failure);
    void StartRequest();
    void RunDeferredCalls();
    void StepQueue();
    void SetLoadingAssetFlag(const Record& asset);
    void AskWhatToDo(const Record& record, const AssetBundleException& failure);
    void GiveUp(const Record& record, const AssetBundleException& failure, std::string_view verdict);
    void ResumeQueue();

    Platform::Asset<Platform::AssetBundleManifest> assetBundleManifest;
    std::list<Record> cachedAssetList;
    Record loadingAsset;
    /// `loadingAsset` as it was when this frame's step of the queue began.
    Record previousAsset;
    std::optional<AssetBundleException> exception;
    std::vector<Pending> initializations;
    std::list<Pending> deferredCalls;
    /// The queue's step, the running fetch and the open retry decision.
    Platform::DisposableSet work;
};

/// A loader that can take several assets out of one bundle at once.
class OptimizedAssetLoaderBase : public AssetLoaderBase {
public:
    using AssetLoaderBase::Load;
    /// Missing assets are left empty; it is an error only if all are missing.
    virtual void Load(LoadOrder order, std::vector<std::string> assetNames, AssetsCallback completedEvent) = 0;

protected:
    void LoadFiles(const LoadOrder& order, const std::vector<std::string>& assetNames, AssetsCallback completedEvent);
};

/// The one loader of that kind, made when there is none on an object that lives across scene loads.
template <class Loader>
Loader& CreateSourceLoader()
{
    Platform::GameObject& persistent = Platform::Scenes::Persistent();
    if (Loader* existing = persistent.GetComponentInChildren<Loader>())
        return *existing;
    return Platform::GameObject::Create(Platform::FullTypeName(typeid(Loader)), persistent).AddComponent<Loader>();
}

} // namespace Tessel::AssetBundle
