#include "content/bundles/BundleSources.h"

#include "content/bundles/AssetBundleConfig.h"
#include "content/bundles/AssetBundleUtil.h"
#include "platform/bundles/BundleFetch.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"

namespace Tessel::AssetBundle {
namespace {

using Platform::BundleFetch;

ErrorType NetworkFailure()
{
    return Platform::Device::Current().isNetworkReachable() ? ErrorType::NotFound : ErrorType::NotConnected;
}

/// Measures the game time in which a fetch has not moved, so that a slow download that keeps moving never times out.
class StallTimer {
public:
    bool HasRunOut(float progress)
    {
        stalledFor = std::exchange(lastProgress, progress) == progress ? stalledFor + Platform::Time::Delta() : 0;
        return stalledFor >= AssetBundleConfig::Values().timeOutSeconds;
    }

private:
    float lastProgress = 0;
    float stalledFor = 0;
};

} // namespace

void BundleSourceLoader::Load(LoadOrder order, std::string assetName, AssetCallback completedEvent)
{
    order.assetBundleName = BundleNameFor(order.assetBundleName);
    SetManifestLoadedDelegate([=, this] { LoadFile(order, assetName, completedEvent); }, order.errorEvent);
}

void BundleSourceLoader::Load(LoadOrder order, AssetCallback completedEvent)
{
    std::string assetName = AssetBundleUtil::LastSegment(order.assetBundleName);
    Load(std::move(order), std::move(assetName), std::move(completedEvent));
}

void BundleSourceLoader::Load(LoadOrder order, std::vector<std::string> assetNames, AssetsCallback completedEvent)
{
    order.assetBundleName = Platform::ToLower(order.assetBundleName);
    SetManifestLoadedDelegate([=, this] { LoadFiles(order, assetNames, completedEvent); }, order.errorEvent);
}

void BundleSourceLoader::LoadScene(std::string assetBundleName, std::string sceneName, SceneMode sceneMode,
                                   SceneCallback completedEvent, ErrorCallback errorEvent)
{
    SetManifestLoadedDelegate(
        [=, this] { LoadSceneFile(BundleNameFor(assetBundleName), sceneName, sceneMode, completedEvent, errorEvent); },
        errorEvent);
}

void BundleSourceLoader::Release()
{
    // First, so that a callback which asks for a loader gets a new one.
    Object().Destroy();
    OptimizedAssetLoaderBase::Release();
}

std::string BundleSourceLoader::BundleNameFor(const std::string& name) const
{
    return Platform::ToLower(name);
}

// The time stamp makes each address a fresh one, which no cache on the way can answer.
std::string BundleSourceLoader::ManifestAddress(const std::string& url) const
{
    const auto now = Platform::DateTime::FromTicks(Platform::Clock::Now());
    return fmt::format("{}?t={:04}{:02}{:02}{:02}{:02}{:02}", url, now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

ErrorType BundleSourceLoader::ManifestFailure(const BundleFetch&) const
{
    return ErrorType::Null;
}

Platform::Subscription BundleSourceLoader::LoadManifest(const std::string& url, BundleCallback completedEvent,
                                                        ErrorCallback errorEvent)
{
    const auto fetch = std::make_shared<BundleFetch>(ManifestAddress(url), std::nullopt);
    return Listen(Platform::When([fetch] { return fetch->Poll(); }), [=, this] {
        if (fetch->Bundle())
            completedEvent(fetch->Bundle());
        else
            errorEvent(AssetBundleException(ManifestFailure(*fetch)));
    });
}

Platform::Subscription BundleSourceLoader::LoadBundle(const Record& cachedAssetData, BundleCallback completedEvent,
                                                      ErrorCallback errorEvent)
{
    // The manifest's names have been checked, so fetching only what it lists keeps every address below the base.
    const std::string hash = Manifest().GetAssetBundleHash(cachedAssetData->assetBundleName);
    if (hash.empty())
        return Listen(Platform::AfterFrames(1), [errorEvent] { errorEvent(AssetBundleException(ErrorType::Null)); });

    const auto fetch = std::make_shared<BundleFetch>(
        StringExtensions::UrlCombine(AssetBundleUtil::PlatformBaseUrl(), cachedAssetData->GetFilename(Manifest())),
        hash);
    const auto isOver = [fetch, cachedAssetData, stall = StallTimer()]() mutable {
        if (fetch->Poll() || stall.HasRunOut(fetch->Progress()))
            return true;
        cachedAssetData->progress = fetch->Progress();
        return false;
    };
    return Listen(Platform::When(isOver), [=, this] {
        if (fetch->Bundle())
            completedEvent(fetch->Bundle());
        else
            errorEvent(AssetBundleException(fetch->Poll() ? BundleFailure(*fetch) : ErrorType::Timeout));
    });
}

ErrorType AssetLoaderFromWebRequest::ManifestFailure(const BundleFetch& fetch) const
{
    return fetch.GetTrouble() == BundleFetch::Trouble::Network ? ErrorType::NotFound : ErrorType::Null;
}

ErrorType AssetLoaderFromWebRequest::BundleFailure(const BundleFetch& fetch) const
{
    return fetch.GetTrouble() == BundleFetch::Trouble::Network ? NetworkFailure() : ErrorType::Null;
}

ErrorType AssetLoaderFromWWW::BundleFailure(const BundleFetch& fetch) const
{
    return fetch.GetTrouble() == BundleFetch::Trouble::None ? ErrorType::Null : NetworkFailure();
}

} // namespace Tessel::AssetBundle
