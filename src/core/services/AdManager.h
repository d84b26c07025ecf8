#pragma once

#include "core/base/SingletonComponent.h"
#include "platform/services/AdNetworks.h"

namespace Sorvanta {

/// Places the bottom banner and plays rewarded videos, from the primary network or else the secondary one.
class AdManager : public TemplateSingleton<AdManager> {
public:
    /// Starts both networks. `onError` tells of a video that failed, and `onNotReady` of there being none to show.
    void Initialize(Action onInitialized, Action onError, Action onNotReady);

    /// Calls back once, and only if the video is watched to its reward.
    void ShowMovieAd(Action onCompleted);
    void ShowBannerView();
    void HideBannerView();
    void HideSecondaryBanner();
    /// Does nothing until `ResetPrimaryInterstitial` has made one.
    void ShowInterstitial();
    void ResetPrimaryInterstitial();

    bool isPrimaryInitialized = false;
    bool isSecondaryInitialized = false;

private:
    /// A handler for a network, which may call it on any thread: it runs `action` on the main thread.
    Action OnMainThread(Action action);

    void InitializeSecondaryAds();
    void RequestPrimaryBanner();
    void ShowSecondaryBanner();
    void RefreshMovieAd();
    void RefreshMovieAdAfter(float seconds);
    void ShowPrimaryMovie(Action onCompleted);
    void ShowSecondaryAds(Action onCompleted);
    void HandleMovieFailedToShow();
    void HandleInterstitialClosed();

    void OnSecondaryAdsReady() { isSecondaryInitialized = true; }
    void OnSecondaryAdsDidError() { Call(onMovieAdError); }
    void OnSecondaryAdsDidStart() {}
    void OnSecondaryAdsDidFinish(AdShowResult result);

    AdNetworks networks;
    Action onMovieAdFinished;
    Action onMovieAdError;
    Action onMovieAdNotReady;
    bool isPrimaryBannerLoadFailed = false;
    std::unique_ptr<BannerAd> bannerView;
    std::unique_ptr<FullScreenAd> interstitialAd;
    /// None for a while after one has failed to show.
    std::unique_ptr<FullScreenAd> movieAd;
};

/// Marks the banner's place in a layout, and hides itself in the running game.
class FooterBanner : public Component {
    void OnCreate() override { Object().SetActive(false); }
};

} // namespace Sorvanta
