/*
 * Keeps the records of requested bundles and loads them one after another. Initialize fetches the
 * manifest, without which Request refuses; TakeManifest then starts two per-frame steps, one for
 * deferred calls and one for the queue. Request appends a record behind those of its dependencies,
 * and StepQueue loads the first unfinished one through LoadBundle. A failure halts the queue in
 * exception until AskWhatToDo gets an answer: retry, give up on the bundle, or release everything.
 * Callbacks may call back into the loader at nearly any point, so state is settled and lists are
 * emptied before they run.
 */
#include "content/bundles/AssetLoaderBase.h"

#include "content/bundles/AssetBundleConfig.h"
#include "content/bundles/AssetBundleLog.h"
#include "content/bundles/AssetBundleUtil.h"
#include "content/bundles/AssetLoader.h"
#include "platform/bundles/BundleFetch.h"

namespace Tessel::AssetBundle {

using Platform::Call;

bool AssetLoaderBase::IsLoading() const
{
    // A deferred call counts as loading, since it may still request bundles.
    return !deferredCalls.empty() || !std::ranges::all_of(cachedAssetList, &CachedAssetBundleData::IsLoadCompleted);
}

void AssetLoaderBase::Initialize(Action completedEvent, ErrorCallback errorEvent)
{
    if (assetBundleManifest)
        return Call(completedEvent);
    const std::string url = StringExtensions::UrlCombine(AssetBundleUtil::PlatformBaseUrl(),
                                                         AssetBundleUtil::PlatformFolderForAssetBundles() +
                                                             AssetBundleConfig::Values().filenameExtension);
    // The path holds at least the platform folder's name, so the result is empty only when the
    // base address is.
    if (url.empty())
        return Report(errorEvent, ErrorType::Null);

    initializations.push_back({std::move(completedEvent), std::move(errorEvent)});
    // A manifest load is already under way, and its outcome answers everyone in the list. The
    // entry is added before the load starts, so even an immediate answer finds it.
    if (initializations.size() > 1)
        return;
    AssetBundleLog::Format("LoadManifest: {0}", Platform::WithoutCredentials(url));
    LoadManifest(url, Bound(&AssetLoaderBase::TakeManifest), Bound(&AssetLoaderBase::FailInitialization)).AddTo(work);
}

void AssetLoaderBase::UnloadScene(const std::string& assetBundleName, const std::string& sceneName, bool isUnloadScene,
                                  Action completedEvent)
{
    if (isUnloadScene)
        Platform::Scenes::Unload(Platform::Scenes::Find(sceneName));
    Unload(assetBundleName, false);
    // The callback belongs to unloading the scene: it comes one frame later, and not at all when
    // only the bundle is let go.
    if (isUnloadScene)
        Platform::AfterFrames(1).Subscribe(std::move(completedEvent));
}

void AssetLoaderBase::Unload(std::string_view mainAssetBundle, bool isForceRelease)
{
    const Record record = Find(mainAssetBundle);
    // Release returns the records that nobody holds any more, which may be more than the one asked
    // for. Each has to leave the list, or a later Request would find it and register with a freed
    // bundle.
    for (const Record& freed : record ? record->Release(isForceRelease) : std::vector<Record>())
        cachedAssetList.remove(freed);
}

Record AssetLoaderBase::Download(const std::string& assetBundleName, Action completedEvent, ErrorCallback errorEvent,
                                 RetryHandlingDelegate retryHandlingEvent)
{
    // The request is there only to fetch the bundle, so it lets go as soon as the bundle has
    // arrived. The caller is told after that.
    const auto letGo = [this, assetBundleName, completedEvent = std::move(completedEvent)](const Bundle&) {
        Unload(assetBundleName, false);
        Call(completedEvent);
    };
    return Request(assetBundleName, letGo, std::move(errorEvent), retryHandlingEvent);
}

float AssetLoaderBase::DownloadProgress() const
{
    // StepQueue copies loadingAsset to previousAsset at the start of each frame, so the two differ
    // from a change until the next step. When a bundle finishes, that gives 1 for the rest of the
    // frame; afterwards both are null and the answer is 0.
    if (loadingAsset != previousAsset)
        return 1;
    return previousAsset ? DownloadProgress(previousAsset->assetBundleName) : 0;
}

float AssetLoaderBase::DownloadProgress(std::string_view assetBundleName) const
{
    const Record record = Find(assetBundleName);
    return record ? record->TotalProgress() : 0;
}

bool AssetLoaderBase::IsAlreadyDownloaded(const std::string& assetBundleName, bool isDependencies) const
{
    const auto isCached = [this](const std::string& name) {
        return Platform::BundleFetch::IsCached(GetAssetBundleUrl(name), Manifest().GetAssetBundleHash(name));
    };
    // The manifest is tested first because isCached needs it for the hash and the file name.
    return assetBundleManifest && isCached(assetBundleName) &&
           (!isDependencies || std::ranges::all_of(GetDependenciesBundleName(assetBundleName), isCached));
}

void AssetLoaderBase::Release()
{
    // The loader is back at its beginning before anyone hears of it, so a callback may start it afresh.
    work.Clear();
    assetBundleManifest = nullptr;
    ResumeQueue();
    // The lists are moved into locals, so requests that callbacks make during the loops below go
    // into fresh lists and are not released with the old ones.
    const auto records = std::exchange(cachedAssetList, {});
    const auto deferred = std::exchange(deferredCalls, {});

    const AssetBundleException released(ErrorType::None);
    FailInitialization(released);
    for (const Record& record : records) {
        record->Error(released);
        record->Release(true);
    }
    for (const Pending& call : deferred)
        Report(call.errorEvent, released);
}

std::string AssetLoaderBase::GetAssetBundleUrl(std::string_view assetBundleName) const
{
    return StringExtensions::UrlCombine(
        AssetBundleUtil::PlatformBaseUrl(),
        AssetBundleUtil::GetFilename(assetBundleName, Manifest().GetAssetBundleHash(assetBundleName)));
}

std::vector<std::string> AssetLoaderBase::GetDependenciesBundleName(std::string_view mainAssetBundleName) const
{
    std::vector<std::string> names;
    const auto isListed = [&names](const std::string& name) { return std::ranges::count(names, name) > 0; };
    // Works depth first, so a bundle's own needs are listed before it, and the main bundle is left
    // out. If A needs B, C and D, and B needs D, the visit to B adds D, and A then adds B and C:
    // D, B, C.
    const auto collect = [&](const auto& self, std::string_view bundleName) -> void {
        const std::vector<std::string> needed = Manifest().GetAllDependencies(bundleName);
        for (const std::string& name : needed) {
            if (!isListed(name))
                self(self, name);
        }
        // isListed looks at names while it grows, so a name that occurs twice in needed is still
        // added once.
        std::ranges::remove_copy_if(needed, std::back_inserter(names), isListed);
    };
    collect(collect, mainAssetBundleName);
    return names;
}

void AssetLoaderBase::SetManifestLoadedDelegate(ManifestLoadedDelegate manifestLoadedEvent, ErrorCallback errorEvent)
{
    // Runs in a frame step once the manifest is there; Release answers it through errorEvent
    // instead.
    deferredCalls.push_back({std::move(manifestLoadedEvent), std::move(errorEvent)});
}

Record AssetLoaderBase::Request(const std::string& assetBundleName, BundleCallback completedEvent,
                                ErrorCallback errorEvent, const RetryHandlingDelegate& retryHandlingEvent)
{
    if (!assetBundleManifest) {
        Report(errorEvent, ErrorType::Null);
        return nullptr;
    }
    if (const Record existing = Find(assetBundleName)) {
        // The record keeps the retry handler of its first request; the one passed now is not used.
        existing->Register(std::move(completedEvent), std::move(errorEvent));
        return existing;
    }
    // A dependency has no callbacks: its failure reaches the caller once, through the bundle that needs it.
    std::vector<Record> dependencies;
    // Dependencies enter the list before the bundle itself. StepQueue takes the first unfinished
    // record, so they are loaded first.
    for (const std::string& name : Manifest().GetAllDependencies(assetBundleName))
        dependencies.push_back(Request(name, {}, {}, retryHandlingEvent));
    return cachedAssetList.emplace_back(
        std::make_shared<CachedAssetBundleData>(assetBundleName, std::move(dependencies), std::move(completedEvent),
                                                std::move(errorEvent), retryHandlingEvent));
}

void AssetLoaderBase::RequestFor(const LoadOrder& order, BundleCallback take)
{
    const auto onLoaded = [this, order, take = std::move(take)](const Bundle& bundle) {
        // The assets have to be taken out before the bundle is let go.
        take(bundle);
        // A closed bundle means that the callback has already let go of this record.
        if (order.isAutoUnload && bundle->IsOpen())
            Unload(order.assetBundleName, false);
    };
    Request(order.assetBundleName, onLoaded, order.errorEvent, order.retryHandlingEvent);
}

void AssetLoaderBase::LoadFile(const LoadOrder& order, const std::string& assetName, AssetCallback completedEvent)
{
    RequestFor(order, [order, assetName, completedEvent = std::move(completedEvent)](const Bundle& bundle) {
        // A missing asset is an error of this request alone; the bundle itself has loaded, so the
        // queue goes on.
        if (const auto asset = bundle->LoadAsset(*order.type, assetName))
            return Call(completedEvent, asset);
        Report(order.errorEvent, ErrorType::Null);
        AssetBundleLog::Error("Null", order.assetBundleName, assetName);
    });
}

void AssetLoaderBase::LoadSceneFile(const std::string& assetBundleName, const std::string& sceneName,
                                    SceneMode sceneMode, SceneCallback completedEvent, ErrorCallback errorEvent)
{
    // The scene may finish loading after the loader is gone, so the callback holds a checked
    // reference instead of a bare this.
    const auto onSceneLoaded = [loader = Platform::Ref(this), assetBundleName,
                                completedEvent = std::move(completedEvent),
                                errorEvent](const Platform::SceneHandle& scene) {
        if (scene)
            return Call(completedEvent, scene);
        // Nobody will call UnloadScene for a scene that never came, so its hold on the bundle is
        // given back here.
        if (loader)
            loader->Unload(assetBundleName, false);
        Report(errorEvent, ErrorType::Null);
    };
    // The scene is still loading when the bundle's callback returns, so automatic unloading has to
    // stay off. The order needs no type, as no asset is taken from the bundle.
    RequestFor({.assetBundleName = assetBundleName, .isAutoUnload = false, .errorEvent = errorEvent},
               [sceneName, sceneMode, onSceneLoaded](const Bundle&) {
                   Platform::Scenes::Load(sceneName, sceneMode, onSceneLoaded);
               });
}

Record AssetLoaderBase::Find(std::string_view assetBundleName) const
{
    // Case is ignored, as in GetFilename, so "UI/Menu" and "ui/menu" share one record as they
    // share one file.
    const auto found = std::ranges::find(cachedAssetList, Platform::ToLower(assetBundleName), [](const Record& record) {
        return Platform::ToLower(record->assetBundleName);
    });
    return found == cachedAssetList.end() ? nullptr : *found;
}

void AssetLoaderBase::TakeManifest(const Bundle& manifestBundle)
{
    using Platform::AssetBundleManifest;
    assetBundleManifest = std::static_pointer_cast<const AssetBundleManifest>(
        manifestBundle->LoadAsset(Platform::AssetTypeOf<AssetBundleManifest>(), manifestBundleName));
    manifestBundle->Close();
    if (!assetBundleManifest)
        return FailInitialization(AssetBundleException(ErrorType::Null));
    // The steps start before the callbacks run. A callback may call Release, which clears work;
    // starting them afterwards would set a released loader going again.
    StartRequest();
    for (const Pending& initialization : std::exchange(initializations, {}))
        Call(initialization.proceed);
}

void AssetLoaderBase::FailInitialization(const AssetBundleException& failure)
{
    // The list is emptied first, so an error callback that calls Initialize again is the first
    // entry and starts a new load.
    for (const Pending& initialization : std::exchange(initializations, {}))
        Report(initialization.errorEvent, failure);
}

void AssetLoaderBase::StartRequest()
{
    // Both steps belong to work, so clearing it in Release stops them until another manifest has
    // been taken.
    Listen(Platform::EveryFrame(), [this] { RunDeferredCalls(); }).AddTo(work);
    Listen(Platform::EveryFrame(), [this] { StepQueue(); }).AddTo(work);
}

// One at a time, because a call may release the loader, which then has to find the others.
void AssetLoaderBase::RunDeferredCalls()
{
    // The count is fixed at the start, so calls that are added meanwhile wait for the next frame:
    // with three queued and a fourth added by the first, three run now. The manifest is tested
    // each time because a call may have released the loader.
    for (size_t count = deferredCalls.size(); count > 0 && assetBundleManifest && !deferredCalls.empty(); --count) {
        const Pending call = std::move(deferredCalls.front());
        deferredCalls.pop_front();
        call.proceed();
    }
}

void AssetLoaderBase::StepQueue()
{
    // Done even when nothing can start, because DownloadProgress compares the two.
    previousAsset = loadingAsset;
    const auto next = std::ranges::find_if_not(cachedAssetList, &CachedAssetBundleData::IsLoadCompleted);
    // One bundle loads at a time, and an undecided failure holds back all the others.
    if (loadingAsset || exception || next == cachedAssetList.end())
        return;

    const Record record = *next;
    // Set before LoadBundle, whose callback clears loadingAsset; if it answered at once, a later
    // assignment would block the queue for good.
    SetLoadingAssetFlag(record);
    const auto onLoaded = [this, record,
                           wasCached = IsAlreadyDownloaded(record->assetBundleName, false)](const Bundle& bundle) {
        // wasCached was determined before the load began, because afterwards the bundle may be
        // cached in either case.
        AssetBundleLog::Succeeded(record->assetBundleName, {}, wasCached);
        loadingAsset = nullptr;
        // Everyone may have let go while the bundle was loading. Nobody would close it then, so it
        // is closed here.
        if (record->IsReleased())
            bundle->Close();
        else
            record->LoadCompleted(bundle);
    };
    LoadBundle(record, onLoaded, [this, record](const AssetBundleException& failure) {
        AskWhatToDo(record, failure);
    }).AddTo(work);
}

void AssetLoaderBase::SetLoadingAssetFlag(const Record& asset)
{
    loadingAsset = asset;
    asset->isStartLoading = true;
}

void AssetLoaderBase::AskWhatToDo(const Record& record, const AssetBundleException& failure)
{
    // Stops StepQueue from starting anything until ResumeQueue clears it. IsLoading stays true
    // meanwhile, as the record is not completed.
    exception = failure;
    AssetBundleLog::Error(failure.Message(), record->assetBundleName);

    // Only the first answer counts, and none does once the loader has been released.
    const Platform::Subscription decision = Platform::Subscription::Of().AddTo(work);
    const auto answer = [decision](Action action) -> Action {
        return [decision, action = std::move(action)] {
            if (decision.IsDisposed())
                return;
            // Disposed before the action runs, so an answer given from within the action is
            // ignored.
            decision.Dispose();
            action();
        };
    };
    const auto critical = [this, record, failure] {
        GiveUp(record, failure, "Error");
        // Callbacks may start over with a new loader, now or during the release; that one must be left alone.
        if (!IsDestroyed())
            AssetLoader::Release();
        if (!IsDestroyed())
            Release();
    };
    // Retrying only resumes the queue: the record is still unfinished in the list, so StepQueue
    // comes upon it again. With nobody to ask, the critical answer is taken.
    AssetLoader::RetryHandling(failure, answer([this] { ResumeQueue(); }), answer(critical),
                               answer([this, record, failure] { GiveUp(record, failure, "Ignore"); }),
                               record->retryHandlingEvent);
}

// The bundles that need this one can never be whole either. They leave the list before their callers hear of it, so
// a caller that asks again starts afresh.
void AssetLoaderBase::GiveUp(const Record& record, const AssetBundleException& failure, std::string_view verdict)
{
    std::vector<Record> lost;
    // If B fails and A depends on it, both are lost, while a bundle that needs neither stays in
    // the queue.
    std::ranges::copy_if(cachedAssetList, std::back_inserter(lost),
                         [&](const Record& other) { return other == record || other->DependsOn(record); });
    for (const Record& each : lost)
        cachedAssetList.remove(each);
    // Comes before the callbacks, so that what they request meets a queue that is running again.
    ResumeQueue();

    for (const Record& each : lost)
        each->Error(failure);
    for (const Record& each : lost) {
        // Releasing a lost bundle may also free dependencies that are not lost themselves; they
        // are still in the list and leave it here.
        for (const Record& freed : each->Release(true))
            cachedAssetList.remove(freed);
    }
    AssetBundleLog::Error(verdict, record->assetBundleName);
}

void AssetLoaderBase::ResumeQueue()
{
    loadingAsset = nullptr;
    // If it kept the failed record, DownloadProgress would see two different values and answer 1.
    previousAsset = nullptr;
    exception.reset();
}

void OptimizedAssetLoaderBase::LoadFiles(const LoadOrder& order, const std::vector<std::string>& assetNames,
                                         AssetsCallback completedEvent)
{
    RequestFor(order, [order, assetNames, completedEvent = std::move(completedEvent)](const Bundle& bundle) {
        std::vector<Platform::Asset<void>> assets;
        for (const std::string& name : assetNames)
            assets.push_back(bundle->LoadAsset(*order.type, name));
        // One asset found is enough, and missing ones stay null in their places. With three names
        // and one missing, 1 < 3 completes; with all missing, 3 < 3 fails and ErrorType::Null is
        // reported. An empty list of names ends in the error too.
        if (std::ranges::count(assets, nullptr) < std::ssize(assets))
            return Call(completedEvent, assets);
        Report(order.errorEvent, ErrorType::Null);
        AssetBundleLog::Error("Null", order.assetBundleName);
    });
}

} // namespace Tessel::AssetBundle
