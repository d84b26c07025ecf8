/*
 * Checks how the ad manager shares rewarded videos and the bottom banner between a primary and a
 * secondary network. One scripted object plays both and appends the calls it gets to a single
 * list, and the test's own callbacks write to the same list, so their order can be compared. The
 * manager hands its event handlers to that object, and the tests fire them from another thread.
 * Their effect is due only after the next engine step.
 */
#include "core/services/AdManager.h"

#include "app/Game.h"
#include "harness/SteppedEngine.h"

#include <gmock/gmock.h>

#include <thread>

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Both networks: they note the calls that they get, and send only the events that the test tells them to.
struct ScriptedNetworks : PrimaryAdNetwork, SecondaryAdNetwork {
    // Leaves no trace in the list, so only the secondary network's banner shows up in the expected
    // calls.
    struct Banner : BannerAd {
        void Load() override {}
        void Show() override {}
        void Hide() override {}
    };

    struct Video : FullScreenAd {
        explicit Video(ScriptedNetworks& networks) : networks(networks) {}
        void Load() override { networks.calls.push_back("load"); }
        bool IsLoaded() const override { return networks.isVideoLoaded; }
        void Show() override { networks.calls.push_back("primary video"); }

        ScriptedNetworks& networks;
    };

    // Reports completion at once, inside the call, so setting up the primary network needs no
    // event from the test.
    void Initialize(Action onInitialized) override { onInitialized(); }
    std::unique_ptr<BannerAd> CreateBottomBanner(const std::string&, BannerAd::Events events) override
    {
        banner = std::move(events);
        return std::make_unique<Banner>();
    }
    std::unique_ptr<FullScreenAd> CreateRewardedVideo(const std::string&, FullScreenAd::Events events) override
    {
        video = std::move(events);
        return std::make_unique<Video>(*this);
    }
    // An empty pointer stands for having no interstitial at all.
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string&, FullScreenAd::Events) override { return {}; }

    // This overload belongs to the secondary network. Its listener is kept so that tests can
    // report readiness and finished videos.
    void Initialize(const std::string&, Listener listener) override { secondary = std::move(listener); }
    bool IsReady(const std::string&) const override { return isBannerPlacementReady; }
    AdPlacementState GetPlacementState(const std::string&) const override { return AdPlacementState::Ready; }
    void ShowBottomBanner(const std::string& placementId) override { calls.push_back("secondary " + placementId); }
    void HideBanner() override {}
    void ShowVideo() override { calls.push_back("secondary video"); }

    std::vector<std::string> calls;
    BannerAd::Events banner;
    FullScreenAd::Events video;
    Listener secondary;
    bool isVideoLoaded = true;
    bool isBannerPlacementReady = true;
};

class AdManagerTest : public testing::Test {
protected:
    AdManagerTest()
    {
        RegisterComponents();
        // The same object fills both places, and this has to happen before Initialize.
        Singleton<AdNetworks>() = {networks, networks};
        AdManager::Instance().Initialize({}, Note("error"), Note("not ready"));
        engine.Step(2);
        // Takes the first video's load out of the list, so each test starts with an empty one.
        EXPECT_THAT(TakeCalls(), ElementsAre("load"));
    }

    Action Note(std::string what)
    {
        return [this, what] { networks->calls.push_back(what); };
    }

    std::vector<std::string> TakeCalls() { return std::exchange(networks->calls, {}); }
    void RequestVideo() { AdManager::Instance().ShowMovieAd(Note("reward")); }

    /// Sends an event from another thread, as the networks may.
    template <class Event, class... Args>
    void Send(Event event, Args... args)
    {
        // The thread is joined before the comparison, so the list is not read while a handler
        // runs. A handler may only queue its work; anything it does to the list at once fails the
        // test, and Step then runs the work on the main thread.
        const auto before = networks->calls;
        std::thread(event, args...).join();
        EXPECT_EQ(networks->calls, before) << "acted off the main thread";
        engine.Step();
    }

    Harness::SteppedEngine engine;
    std::shared_ptr<ScriptedNetworks> networks = std::make_shared<ScriptedNetworks>();
};

TEST_F(AdManagerTest, ARequestIsRewardedOnceAndTheNextVideoLoadsAtOnce)
{
    RequestVideo();
    Send(networks->video.rewardEarned);
    // Neither the repeated reward nor the finish reported by the network that showed nothing may
    // pay again. The next load starts once the video is closed.
    Send(networks->video.rewardEarned);
    Send(networks->secondary.didFinish, "video", AdShowResult::Finished);
    Send(networks->video.closed);
    EXPECT_THAT(TakeCalls(), ElementsAre("primary video", "reward", "load"));
}

TEST_F(AdManagerTest, AFailedLoadIsRetriedAfterFiveMinutes)
{
    networks->isVideoLoaded = false;
    Send(networks->video.failedToLoad);
    RequestVideo();
    // The request does not bring the retry forward. At 299 seconds nothing has been loaded, and
    // two more pass the 300 mark.
    engine.StepSeconds(299);
    EXPECT_THAT(TakeCalls(), ElementsAre("not ready"));
    engine.StepSeconds(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("load"));
}

TEST_F(AdManagerTest, AfterAFailedShowTheSecondNetworkStandsInForAMinute)
{
    // The second network has to report its video ready first, or it could not stand in.
    Send(networks->secondary.ready, "video");
    RequestVideo();
    Send(networks->video.failedToShow);
    EXPECT_THAT(TakeCalls(), ElementsAre("primary video", "error"));

    // A skipped video yields nothing, a failed one an error and a finished one the reward, which
    // makes five entries from three requests.
    for (const AdShowResult result : {AdShowResult::Skipped, AdShowResult::Failed, AdShowResult::Finished}) {
        RequestVideo();
        Send(networks->secondary.didFinish, "video", result);
    }
    engine.StepSeconds(59);
    EXPECT_THAT(TakeCalls(), ElementsAre("secondary video", "secondary video", "error", "secondary video", "reward"));

    // That makes 61 seconds since the failed show, so the primary network loads again and serves
    // the next request.
    engine.StepSeconds(2);
    RequestVideo();
    EXPECT_THAT(TakeCalls(), ElementsAre("load", "primary video"));
}

TEST_F(AdManagerTest, TheFallbackBannerWaitsForTheSecondNetwork)
{
    Send(networks->banner.failedToLoad);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // Any ready event from the second network sets off the attempt, even one for the video; the
    // banner's own readiness is then asked for separately.
    Send(networks->secondary.ready, "video");
    engine.Step(5);
    EXPECT_THAT(TakeCalls(), ElementsAre("secondary Banner"));
}

TEST_F(AdManagerTest, TheFallbackBannerIsTriedOnlyOnce)
{
    networks->isBannerPlacementReady = false;
    Send(networks->banner.failedToLoad);
    // This event uses up the single attempt while the placement is not ready. The later event for
    // the banner itself must not start another.
    Send(networks->secondary.ready, "video");
    networks->isBannerPlacementReady = true;
    Send(networks->secondary.ready, "Banner");
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

} // namespace
} // namespace Sorvanta
