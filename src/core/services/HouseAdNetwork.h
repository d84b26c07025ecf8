#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"
#include "platform/services/AdNetworks.h"

namespace Platform {
class Animator;
class Button;
} // namespace Platform

namespace Sorvanta {

/// The built-in network. It shows the game's own banner and clip (templates/ads), so every reward can be earned
/// offline.
class HouseAdNetwork : public PrimaryAdNetwork {
public:
    void Initialize(Action onInitialized) override { onInitialized(); }
    std::unique_ptr<BannerAd> CreateBottomBanner(const std::string& unitId, BannerAd::Events events) override;
    std::unique_ptr<FullScreenAd> CreateRewardedVideo(const std::string& unitId, FullScreenAd::Events events) override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId, FullScreenAd::Events events) override;
};

/// The built-in network's clip: its state "Play", which the player may cut short.
class HouseAdClip : public Component {
public:
    static void Describe(Fields<HouseAdClip>& fields);

    /// Calls back once it has gone from the screen, with whether it was watched to its end.
    void Play(std::function<void(bool isWatched)> onGone);

private:
    void Close(bool isWatched);

    Ref<Animator> animator;
    Ref<Button> closeButton;
    std::function<void(bool)> onClosed;
    DisposableSet playing;
};

} // namespace Sorvanta
