#include "content/bundles/CachedAssetBundleData.h"

#include "content/bundles/AssetBundleUtil.h"
#include "platform/base/Math.h"

namespace Tessel::AssetBundle {

CachedAssetBundleData::CachedAssetBundleData(std::string assetBundleName, BundleCallback completedEvent,
                                             ErrorCallback errorEvent, RetryHandlingDelegate retryHandlingEvent)
    : CachedAssetBundleData(std::move(assetBundleName), {}, std::move(completedEvent), std::move(errorEvent),
                            std::move(retryHandlingEvent))
{
}

CachedAssetBundleData::CachedAssetBundleData(std::string assetBundleName, std::vector<Record> dependenciesAssets,
                                             BundleCallback completedEvent, ErrorCallback errorEvent,
                                             RetryHandlingDelegate retryHandlingEvent)
    : assetBundleName(std::move(assetBundleName)),
      retryHandlingEvent(std::move(retryHandlingEvent)),
      dependenciesAssets(std::move(dependenciesAssets))
{
    AddCallbacks(std::move(completedEvent), std::move(errorEvent));
}

bool CachedAssetBundleData::DependsOn(const Record& other) const
{
    return std::ranges::count(dependenciesAssets, other) > 0;
}

float CachedAssetBundleData::TotalProgress() const
{
    if (IsLoadCompleted())
        return 1;
    if (!isStartLoading)
        return 0;
    float sum = progress;
    for (const Record& dependency : dependenciesAssets)
        sum += dependency->TotalProgress();
    return Platform::Clamp01(sum / static_cast<float>(dependenciesAssets.size() + 1));
}

std::string CachedAssetBundleData::GetFilename(const Platform::AssetBundleManifest& assetBundleManifest) const
{
    return AssetBundleUtil::GetFilename(assetBundleName, assetBundleManifest.GetAssetBundleHash(assetBundleName));
}

void CachedAssetBundleData::Register(BundleCallback completedEvent, ErrorCallback errorEvent)
{
    ++referenceCount;
    if (IsLoadCompleted())
        Platform::Call(completedEvent, Bundle(assetBundle));
    else
        AddCallbacks(std::move(completedEvent), std::move(errorEvent));
}

Platform::Subscription CachedAssetBundleData::AddCallbacks(BundleCallback completedEvent, ErrorCallback errorEvent)
{
    waiters.push_back({std::move(completedEvent), std::move(errorEvent)});
    return waiters.back().wish;
}

void CachedAssetBundleData::LoadCompleted(Bundle bundle)
{
    assetBundle = bundle;
    for (const Waiter& waiter : std::exchange(waiters, {})) {
        if (!waiter.wish.IsDisposed())
            Platform::Call(waiter.completedEvent, bundle);
    }
}

void CachedAssetBundleData::Error(const AssetBundleException& exception)
{
    isError = true;
    for (const Waiter& waiter : std::exchange(waiters, {})) {
        if (!waiter.wish.IsDisposed())
            Report(waiter.errorEvent, exception);
    }
}

std::vector<Record> CachedAssetBundleData::Release(bool isForceRelease)
{
    if (IsReleased() || (--referenceCount > 0 && !isForceRelease))
        return {};

    referenceCount = 0;
    std::vector<Record> freed;
    for (const Record& dependency : dependenciesAssets)
        std::ranges::move(dependency->Release(false), std::back_inserter(freed));
    waiters.clear();
    if (assetBundle)
        std::exchange(assetBundle, nullptr)->Close();
    freed.push_back(shared_from_this());
    return freed;
}

} // namespace Tessel::AssetBundle
