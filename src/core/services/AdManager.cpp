/*
 * Runs the game's ads over two networks, either of which may be absent. Once the primary one has
 * started, a banner is requested and a rewarded video is loaded ahead of time, with a new one made
 * after the last has closed or failed. The secondary one steps in when the primary banner fails to
 * load or no primary video is ready. Both video paths share one pending reward callback, which is
 * stored before the show call and taken by a later event. Handlers for network events post to the
 * main thread, so the state here is changed without a lock.
 */
#include "core/services/AdManager.h"

#include "core/define/DefineDeployment.h"
#include "platform/base/Log.h"
#include "platform/flavour/Flavour.h"
#include "platform/system/Jobs.h"

namespace Sorvanta {
namespace {

// Five minutes pass before a new video is made; until then `ShowMovieAd` finds nothing loaded and
// turns to the secondary network.
constexpr float secondsAfterFailedLoad = 300;
constexpr float secondsAfterFailedShow = 60;

std::string UnitOfThisBuild(std::string_view releaseUnit, std::string_view testUnit)
{
    return std::string(IsDevelopmentBuild() ? testUnit : releaseUnit);
}

} // namespace

void AdManager::Initialize(Action onInitialized, Action onError, Action onNotReady)
{
    networks = Singleton<AdNetworks>();
    onMovieAdError = std::move(onError);
    onMovieAdNotReady = std::move(onNotReady);
    isPrimaryInitialized = false;

    if (networks.primary) {
        networks.primary->Initialize(OnMainThread([this, onInitialized = std::move(onInitialized)] {
            // The caller's callback runs before the flag is set, so it finishes before the
            // listener below can request the banner and the first video.
            Call(onInitialized);
            isPrimaryInitialized = true;
        }));
        Listen(When([this] { return isPrimaryInitialized; }), [this] {
            RequestPrimaryBanner();
            RefreshMovieAd();
        });
    }
    if (networks.secondary) {
        InitializeSecondaryAds();
        // Both conditions are needed, because the banner's failure and the secondary network's
        // readiness may come in either order.
        Listen(When([this] { return isPrimaryBannerLoadFailed && isSecondaryInitialized; }),
               [this] { ShowSecondaryBanner(); });
    }
}

void AdManager::ShowMovieAd(Action onCompleted)
{
    if (movieAd && movieAd->IsLoaded())
        ShowPrimaryMovie(std::move(onCompleted));
    else
        ShowSecondaryAds(std::move(onCompleted));
}

void AdManager::ShowBannerView()
{
    if (bannerView)
        bannerView->Show();
}

void AdManager::HideBannerView()
{
    if (bannerView)
        bannerView->Hide();
}

void AdManager::HideSecondaryBanner()
{
    if (networks.secondary)
        networks.secondary->HideBanner();
}

void AdManager::ShowInterstitial()
{
    if (interstitialAd)
        interstitialAd->Show();
}

void AdManager::ResetPrimaryInterstitial()
{
    if (!networks.primary)
        return;
    const auto unit = UnitOfThisBuild(Define::PRIMARY_ADS_ANDROID_INTERID, Define::PRIMARY_ADS_ANDROID_TEST_INTERID);
    interstitialAd =
        networks.primary->CreateInterstitial(unit, {.closed = OnMainThread([this] { HandleInterstitialClosed(); })});
    interstitialAd->Load();
}

Action AdManager::OnMainThread(Action action)
{
    // The action is bound here, while the handler is made, so the network's thread does no more
    // than post a copy of it.
    return [bound = Action(Bound(std::move(action)))] { Jobs::PostToMainThread(bound); };
}

void AdManager::InitializeSecondaryAds()
{
    // Fits handlers without parameters to the listener's signature, dropping the string that the
    // network passes.
    const auto ignoringText = [this](void (AdManager::*handler)()) {
        return [post = OnMainThread(std::bind_front(handler, this))](const std::string&) { post(); };
    };
    const auto finished = Bound(&AdManager::OnSecondaryAdsDidFinish);
    SecondaryAdNetwork::Listener listener;
    listener.ready = ignoringText(&AdManager::OnSecondaryAdsReady);
    listener.didError = ignoringText(&AdManager::OnSecondaryAdsDidError);
    listener.didStart = ignoringText(&AdManager::OnSecondaryAdsDidStart);
    listener.didFinish = [finished](const std::string&, AdShowResult result) {
        // Packs the result in with the handler, since the posted job takes no arguments.
        Jobs::PostToMainThread(std::bind_front(finished, result));
    };
    networks.secondary->Initialize(Define::SECONDARY_ADS_ANDROID_GAMEID(), std::move(listener));
}

void AdManager::RequestPrimaryBanner()
{
    BannerAd::Events events;
    events.loaded = OnMainThread([] { Log::Info("The banner has loaded."); });
    events.failedToLoad = OnMainThread([this] {
        isPrimaryBannerLoadFailed = true;
        Log::Info("The banner failed to load.");
    });
    const auto unit =
        UnitOfThisBuild(Define::PRIMARY_ADS_ANDROID_BANNERID(), Define::PRIMARY_ADS_ANDROID_TEST_BANNERID);
    bannerView = networks.primary->CreateBottomBanner(unit, std::move(events));
    bannerView->Load();
}

void AdManager::ShowSecondaryBanner()
{
    const std::string placement(Define::SECONDARY_ADS_BANNER_PLACEMENTID);
    if (networks.secondary->IsReady(placement) &&
        networks.secondary->GetPlacementState(placement) == AdPlacementState::Ready)
        networks.secondary->ShowBottomBanner(placement);
}

void AdManager::RefreshMovieAd()
{
    FullScreenAd::Events events;
    events.failedToLoad = OnMainThread([this] { RefreshMovieAdAfter(secondsAfterFailedLoad); });
    events.rewardEarned = OnMainThread([this] { CallOnce(onMovieAdFinished); });
    events.failedToShow = OnMainThread([this] { HandleMovieFailedToShow(); });
    // Closing makes the next video, whether or not the reward was earned.
    events.closed = OnMainThread([this] { RefreshMovieAd(); });
    const auto unit = UnitOfThisBuild(Define::PRIMARY_ADS_ANDROID_MOVIEAD(), Define::PRIMARY_ADS_ANDROID_TEST_MOVIEAD);
    movieAd = networks.primary->CreateRewardedVideo(unit, std::move(events));
    movieAd->Load();
}

void AdManager::RefreshMovieAdAfter(float seconds)
{
    Listen(AfterSeconds(seconds), [this] { RefreshMovieAd(); });
}

void AdManager::ShowPrimaryMovie(Action onCompleted)
{
    onMovieAdFinished = std::move(onCompleted);
    movieAd->Show();
}

void AdManager::ShowSecondaryAds(Action onCompleted)
{
    if (!networks.secondary || !isSecondaryInitialized)
        return Call(onMovieAdNotReady);
    // Stored only past the check above, so a refused request leaves no reward waiting.
    onMovieAdFinished = std::move(onCompleted);
    networks.secondary->ShowVideo();
}

void AdManager::HandleMovieFailedToShow()
{
    onMovieAdFinished = nullptr;
    // Dropping the ad sends `ShowMovieAd` to the secondary network for the 60 seconds until a new
    // one is made.
    movieAd.reset();
    RefreshMovieAdAfter(secondsAfterFailedShow);
    Call(onMovieAdError);
}

void AdManager::HandleInterstitialClosed()
{
    ResetPrimaryInterstitial();
    Log::Info("HandleInterstitialClosed.");
}

void AdManager::OnSecondaryAdsDidFinish(AdShowResult result)
{
    // Emptied before the call, so the reward is paid once and may itself start another video
    // without its new callback being wiped. A result other than `Finished` or `Failed` drops the
    // reward and reports nothing.
    const Action reward = std::exchange(onMovieAdFinished, nullptr);
    if (result == AdShowResult::Finished)
        Call(reward);
    else if (result == AdShowResult::Failed)
        Call(onMovieAdError);
}

} // namespace Sorvanta
