#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

/// A banner of the primary network. Once loaded it shows itself at the bottom of the screen.
class BannerAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
    };

    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// An ad of the primary network that covers the screen. It can be shown once.
class FullScreenAd {
public:
    /// Any of these may be left empty. Only a rewarded video earns a reward.
    struct Events {
        std::function<void()> failedToLoad;
        std::function<void()> rewardEarned;
        std::function<void()> failedToShow;
        std::function<void()> closed;
    };

    virtual ~FullScreenAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The network that is asked first. Its events may arrive on any thread.
class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::unique_ptr<BannerAd> CreateBottomBanner(const std::string& unitId, BannerAd::Events events) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateRewardedVideo(const std::string& unitId,
                                                              FullScreenAd::Events events) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId,
                                                             FullScreenAd::Events events) = 0;
};

enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class AdPlacementState { Ready = 0, Unavailable };

/// The network that stands in when the primary one has nothing to show. Its events may arrive on any thread.
class SecondaryAdNetwork {
public:
    struct Listener {
        std::function<void(std::string placementId)> ready;
        std::function<void(std::string message)> didError;
        std::function<void(std::string placementId)> didStart;
        std::function<void(std::string placementId, AdShowResult result)> didFinish;
    };

    virtual ~SecondaryAdNetwork() = default;

    virtual void Initialize(const std::string& gameId, Listener listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual AdPlacementState GetPlacementState(const std::string& placementId) const = 0;
    /// Shows the placement at the bottom centre of the screen.
    virtual void ShowBottomBanner(const std::string& placementId) = 0;
    virtual void HideBanner() = 0;
    /// Shows the default video placement.
    virtual void ShowVideo() = 0;
};

/// The networks of this run, installed before the game starts. A network that is left empty never becomes ready.
struct AdNetworks {
    std::shared_ptr<PrimaryAdNetwork> primary;
    std::shared_ptr<SecondaryAdNetwork> secondary;
};

} // namespace Platform
