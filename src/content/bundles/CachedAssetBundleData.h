#pragma once

#include "content/bundles/AssetBundleException.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/streams/Subscription.h"

namespace Tessel::AssetBundle {

class CachedAssetBundleData;

using Bundle = std::shared_ptr<Platform::AssetBundle>;
using BundleCallback = std::function<void(const Bundle&)>;
using Record = std::shared_ptr<CachedAssetBundleData>;

/// What a loader keeps for one requested bundle: who waits for it, who holds it, and how far it has come.
class CachedAssetBundleData : public std::enable_shared_from_this<CachedAssetBundleData> {
public:
    CachedAssetBundleData(std::string assetBundleName, BundleCallback completedEvent, ErrorCallback errorEvent,
                          RetryHandlingDelegate retryHandlingEvent);
    CachedAssetBundleData(std::string assetBundleName, std::vector<Record> dependenciesAssets,
                          BundleCallback completedEvent, ErrorCallback errorEvent,
                          RetryHandlingDelegate retryHandlingEvent);

    bool IsLoadCompleted() const { return assetBundle && assetBundle->IsOpen(); }
    bool IsError() const { return isError; }
    bool IsReleased() const { return referenceCount <= 0; }
    bool DependsOn(const Record& other) const;
    /// Its own progress and that of its dependencies together, from 0 to 1.
    float TotalProgress() const;
    std::string GetFilename(const Platform::AssetBundleManifest& assetBundleManifest) const;

    /// One more request. A record that is complete calls back at once.
    void Register(BundleCallback completedEvent, ErrorCallback errorEvent);
    /// Waits for the bundle without taking a reference. Disposing the result takes the callbacks back.
    Platform::Subscription AddCallbacks(BundleCallback completedEvent, ErrorCallback errorEvent);

    /// Each of these tells everyone who waits, once.
    void LoadCompleted(Bundle bundle);
    void Error(const AssetBundleException& exception);

    /// Drops one reference, or all. Gives the records that this freed, its dependencies first.
    std::vector<Record> Release(bool isForceRelease);

    /// As it was requested.
    std::string assetBundleName;
    int referenceCount = 1;
    RetryHandlingDelegate retryHandlingEvent;
    bool isStartLoading = false;
    /// Its own download, from 0 to 1.
    float progress = 0;

private:
    struct Waiter {
        BundleCallback completedEvent;
        ErrorCallback errorEvent;
        Platform::Subscription wish = Platform::Subscription::Of();
    };

    Bundle assetBundle;
    std::vector<Waiter> waiters;
    bool isError = false;
    std::vector<Record> dependenciesAssets;
};

} // namespace Tessel::AssetBundle
