#pragma once

#include "content/bundles/AssetLoaderBase.h"
#include "content/bundles/LoadStream.h"
#include "platform/data/Fields.h"

/// The library's entry point. It makes the one loader that the configuration asks for, and hands everything on to it.
/// Without a configuration, calls end in their error callback and questions are answered with nothing.
namespace Tessel::AssetBundle::AssetLoader {

void Initialize(Action completedEvent, ErrorCallback errorEvent);
/// Releases the loader, if there is one. The next call makes a new one, which needs `Initialize` again.
void Release();

bool IsLoading();
std::optional<AssetBundleException> Exception();
/// None while there is no loader; asking makes none.
const std::list<Record>* CachedAssetList();

/// The scene is named like the last segment of the bundle's name.
void LoadScene(const std::string& assetBundleName, SceneMode sceneMode, SceneCallback completedEvent,
               ErrorCallback errorEvent);
void UnloadScene(const std::string& assetBundleName, bool isUnloadScene, Action completedEvent);
void UnloadAsset(const std::string& assetBundleName, bool isForceRelease);

float DownloadProgress();
float DownloadProgress(const std::string& assetBundleName);
bool IsAlreadyDownloaded(const std::string& assetBundleName, bool isDependencies);

/// The suffixes that the resource source tries for a missing asset. Trying stops at one that is not a plain name.
std::vector<std::string>& Variants();
/// Has no effect: bundles have no variants.
inline void SetVariant(std::string_view) {}

/// Adds a handler for the failures of requests that bring none of their own. Disposing the result removes it.
Platform::Subscription AddRetryHandlingEvent(RetryHandlingDelegate handler);
/// Asks the custom handler, or else the process-wide ones. With nobody to ask or no way to retry, it is an error.
void RetryHandling(const AssetBundleException& exception, const Action& retryEvent, const Action& errorEvent,
                   const Action& ignoreEvent, const RetryHandlingDelegate& customRetryHandlingEvent);

/// One event in the first frame in which nothing is loading.
Platform::Stream<> LoadCompletedAsObservable();
LoadStream<Platform::Unit> LoadSceneAsObservable(std::string assetBundleName, SceneMode sceneMode);
/// Each new value of the progress, ending with 1.
LoadStream<float> DownloadAsObservable(std::string assetBundleName, RetryHandlingDelegate retryHandlingEvent = {});

LoadStream<Platform::Asset<void>> LoadOne(LoadOrder order, std::optional<std::string> assetName);
LoadStream<std::vector<Platform::Asset<void>>> LoadMany(LoadOrder order, std::vector<std::string> assetNames);

template <class T>
Platform::Asset<T> AsAsset(const Platform::Asset<void>& asset)
{
    return std::static_pointer_cast<const T>(asset);
}

template <class T>
std::vector<Platform::Asset<T>> AsAssets(const std::vector<Platform::Asset<void>>& assets)
{
    const auto typed = assets | std::views::transform(AsAsset<T>);
    return {typed.begin(), typed.end()};
}

/// One asset of a bundle; without a name, the one that is named like the last segment of the bundle's.
template <class T>
LoadStream<Platform::Asset<T>> LoadAsObservable(std::string assetBundleName, std::optional<std::string> assetName,
                                                bool isAutoUnload, RetryHandlingDelegate retryHandlingEvent = {})
{
    return LoadOne({&Platform::AssetTypeOf<T>(),
                    std::move(assetBundleName),
                    isAutoUnload,
                    {},
                    std::move(retryHandlingEvent)},
                   std::move(assetName))
        .Select(AsAsset<T>);
}

/// Several assets of a bundle, in the order of their names.
template <class T>
LoadStream<std::vector<Platform::Asset<T>>> LoadAsObservable(std::string assetBundleName,
                                                             std::vector<std::string> assetNames, bool isAutoUnload,
                                                             RetryHandlingDelegate retryHandlingEvent = {})
{
    return LoadMany({&Platform::AssetTypeOf<T>(),
                     std::move(assetBundleName),
                     isAutoUnload,
                     {},
                     std::move(retryHandlingEvent)},
                    std::move(assetNames))
        .Select(AsAssets<T>);
}

} // namespace Tessel::AssetBundle::AssetLoader
