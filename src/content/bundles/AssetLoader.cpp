/*
 * Passes calls on to a single loader that is made on first use from the configured load type. The
 * loader, the variants and the retry handlers live in one process-wide Facade. Most functions
 * fetch the loader through Loader(), which reports ErrorType::Null when there is none to be had.
 * The observable forms wrap the callback forms: the sink's Finish and Failing become the
 * completion and error callbacks. Loaders come back here through RetryHandling when a bundle
 * fails, to have somebody decide what happens next.
 */
#include "content/bundles/AssetLoader.h"

#include "content/bundles/AssetBundleConfig.h"
#include "content/bundles/AssetBundleUtil.h"
#include "content/bundles/AssetLoaderFromResources.h"
#include "content/bundles/BundleSources.h"
#include "platform/base/Singletons.h"

#include <set>

namespace Tessel::AssetBundle::AssetLoader {
namespace {

using namespace Platform;
using AssetList = std::vector<Asset<void>>;

// Shared by all functions here. Release empties only the loader, so variants and retry handlers
// carry over to the next one.
struct Facade {
    Ref<AssetLoaderBase> loader;
    std::vector<std::string> variants;
    std::vector<std::pair<Subscription, RetryHandlingDelegate>> retryHandlers;
};

AssetLoaderBase* CreateLoader(LoadType loadType)
{
    switch (loadType) {
    case LoadType::Network: return &AssetLoaderFromWebRequest::CreateInstance();
    case LoadType::StreamingAssets: return &AssetLoaderFromStreamingAssets::CreateInstance();
    case LoadType::ResourcesLoad: return &AssetLoaderFromResources::CreateInstance();
    }
    // Reached when loadType holds none of the three values; Loader then reports ErrorType::Null.
    return nullptr;
}

/// The loader, made on first use. When there can be none, `errorEvent` is told.
AssetLoaderBase* Loader(const ErrorCallback& errorEvent = {})
{
    Ref<AssetLoaderBase>& loader = Singleton<Facade>().loader;
    // The configuration is looked up only while there is no loader, so a changed loadType takes
    // effect after Release. The reference points into the Facade, so the assignment keeps the new
    // loader for later calls.
    if (const auto config = loader ? nullptr : AssetBundleConfig::Instance())
        loader = CreateLoader(config->loadType);
    if (loader)
        return loader.Get();
    Report(errorEvent, ErrorType::Null);
    return nullptr;
}

/// For a loader that takes one asset at a time: all are asked for at once, and the first failure ends it.
void LoadEach(const LoadOrder& order, const std::vector<std::string>& assetNames,
              const LoadStream<AssetList>::Sink& sink)
{
    // Finish is otherwise called from an asset's callback, so without this an empty list would
    // never finish.
    if (assetNames.empty())
        return sink.Finish({});
    // Shared by the callbacks, which may run after this function has returned.
    const auto assets = std::make_shared<AssetList>(assetNames.size());
    for (size_t i = 0; i < assetNames.size(); ++i) {
        const auto keep = [assets, i, sink](const Asset<void>& asset) {
            (*assets)[i] = asset;
            // Each asset goes to the slot of its name, so the order of arrival does not matter. If
            // the second of three comes first, two slots are still null and the list waits.
            if (std::ranges::count(*assets, nullptr) == 0)
                sink.Finish(*assets);
        };
        // Automatic unloading is off here, so no single load lets go of the bundle when its own
        // asset is done.
        LoadOne({order.type, order.assetBundleName, false}, assetNames[i]).Subscribe(keep, sink.Failing());
    }
}

} // namespace

void Initialize(Action completedEvent, ErrorCallback errorEvent)
{
    if (AssetLoaderBase* loader = Loader(errorEvent))
        loader->Initialize(std::move(completedEvent), std::move(errorEvent));
}

void Release()
{
    // The Facade is emptied before the loader is released, so a callback that runs during the
    // release and calls in here gets a new loader.
    if (const auto loader = std::exchange(Singleton<Facade>().loader, {}))
        loader->Release();
}

bool IsLoading()
{
    const AssetLoaderBase* loader = Loader();
    return loader && loader->IsLoading();
}

std::optional<AssetBundleException> Exception()
{
    const AssetLoaderBase* loader = Loader();
    return loader ? loader->Exception() : std::nullopt;
}

const std::list<Record>* CachedAssetList()
{
    const Ref<AssetLoaderBase>& loader = Singleton<Facade>().loader;
    return loader ? &loader->CachedAssetList() : nullptr;
}

void LoadScene(const std::string& assetBundleName, SceneMode sceneMode, SceneCallback completedEvent,
               ErrorCallback errorEvent)
{
    if (AssetLoaderBase* loader = Loader(errorEvent))
        loader->LoadScene(assetBundleName, AssetBundleUtil::LastSegment(assetBundleName), sceneMode,
                          std::move(completedEvent), std::move(errorEvent));
}

void UnloadScene(const std::string& assetBundleName, bool isUnloadScene, Action completedEvent)
{
    if (AssetLoaderBase* loader = Loader())
        loader->UnloadScene(assetBundleName, AssetBundleUtil::LastSegment(assetBundleName), isUnloadScene,
                            std::move(completedEvent));
}

void UnloadAsset(const std::string& assetBundleName, bool isForceRelease)
{
    if (AssetLoaderBase* loader = Loader())
        loader->Unload(assetBundleName, isForceRelease);
}

float DownloadProgress()
{
    const AssetLoaderBase* loader = Loader();
    return loader ? loader->DownloadProgress() : 0;
}

float DownloadProgress(const std::string& assetBundleName)
{
    const AssetLoaderBase* loader = Loader();
    return loader ? loader->DownloadProgress(assetBundleName) : 0;
}

bool IsAlreadyDownloaded(const std::string& assetBundleName, bool isDependencies)
{
    const AssetLoaderBase* loader = Loader();
    return loader && loader->IsAlreadyDownloaded(assetBundleName, isDependencies);
}

std::vector<std::string>& Variants()
{
    return Singleton<Facade>().variants;
}

Subscription AddRetryHandlingEvent(RetryHandlingDelegate handler)
{
    // The handler is stored beside its subscription. Disposing that only marks the entry; the next
    // RetryHandling removes it.
    return Singleton<Facade>().retryHandlers.emplace_back(Subscription::Of(), std::move(handler)).first;
}

void RetryHandling(const AssetBundleException& exception, const Action& retryEvent, const Action& errorEvent,
                   const Action& ignoreEvent, const RetryHandlingDelegate& customRetryHandlingEvent)
{
    auto& handlers = Singleton<Facade>().retryHandlers;
    std::erase_if(handlers, [](const auto& handler) { return handler.first.IsDisposed(); });
    // Comes after the sweep, so handlers that were all disposed count as nobody to ask.
    if (!retryEvent || (!customRetryHandlingEvent && handlers.empty()))
        return Call(errorEvent);
    if (customRetryHandlingEvent)
        return customRetryHandlingEvent(exception, retryEvent, errorEvent, ignoreEvent);
    // Runs over a copy, because a handler may add another one and so move the vector's elements.
    // Every handler is asked, so the actions must bear being called more than once.
    for (const auto& handler : std::vector(handlers))
        handler.second(exception, retryEvent, errorEvent, ignoreEvent);
}

Stream<> LoadCompletedAsObservable()
{
    // Watches the loader of this moment, not one that is made after a later Release.
    return When([loader = Ref(Loader())] { return !loader || !loader->IsLoading(); });
}

LoadStream<Unit> LoadSceneAsObservable(std::string assetBundleName, SceneMode sceneMode)
{
    return LoadStream<Unit>([=](const LoadStream<Unit>::Sink& sink) {
        LoadScene(
            assetBundleName, sceneMode, [sink](const SceneHandle&) { sink.Finish({}); }, sink.Failing());
    });
}

LoadStream<float> DownloadAsObservable(std::string assetBundleName, RetryHandlingDelegate retryHandlingEvent)
{
    return LoadStream<float>([=](const LoadStream<float>::Sink& sink) {
        AssetLoaderBase* loader = Loader(sink.Failing());
        if (!loader || loader->IsAlreadyDownloaded(assetBundleName, false))
            return sink.Finish(1);
        const Record record = loader->Download(
            assetBundleName, [sink] { sink.Finish(1); }, sink.Failing(), retryHandlingEvent);
        // Without a manifest there is no record, and Request has already reported the failure to
        // the sink.
        if (!record)
            return;
        // The closing 1 is the done callback's to give: all the bytes may be here and still fail their check.
        const auto sendProgress = [record, sink, sent = std::set<float>{1}]() mutable {
            // A bundle that still waits in the queue sends nothing. The set starts with 1 and
            // keeps what was sent: progress of 0, 0, 0.5, 0.5, 1 sends 0 and 0.5 from here.
            if (record->isStartLoading && sent.insert(record->TotalProgress()).second)
                sink.Next(record->TotalProgress());
        };
        loader->Listen(EveryFrame(), sendProgress).AddTo(sink.observer);
    });
}

LoadStream<Asset<void>> LoadOne(LoadOrder order, std::optional<std::string> assetName)
{
    return LoadStream<Asset<void>>([=](const LoadStream<Asset<void>>::Sink& sink) {
        LoadOrder mine = order;
        // Replaces any error callback the order came with; failures go to the stream.
        mine.errorEvent = sink.Failing();
        const AssetCallback finish = [sink](const Asset<void>& asset) { sink.Finish(asset); };
        if (AssetLoaderBase* loader = Loader(mine.errorEvent))
            assetName ? loader->Load(mine, *assetName, finish) : loader->Load(mine, finish);
    });
}

LoadStream<AssetList> LoadMany(LoadOrder order, std::vector<std::string> assetNames)
{
    return LoadStream<AssetList>([=](const LoadStream<AssetList>::Sink& sink) {
        LoadOrder mine = order;
        mine.errorEvent = sink.Failing();
        // The cast also fails when there is no loader. Loader() gets no callback here because
        // LoadEach asks again for each name and reports the lack through LoadOne.
        if (auto* loader = dynamic_cast<OptimizedAssetLoaderBase*>(Loader()))
            loader->Load(mine, assetNames, [sink](const AssetList& assets) { sink.Finish(assets); });
        else
            LoadEach(order, assetNames, sink);
    });
}

} // namespace Tessel::AssetBundle::AssetLoader
