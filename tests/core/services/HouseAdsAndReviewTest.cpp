/*
 * Plays the built-in ads, the review popup and the local notifications through the driver and
 * checks what the player sees. Calls that would leave the game, to a browser or to native code,
 * are caught by handlers that record them.
 */
#include "core/services/AdManager.h"
#include "core/services/LocalNotificationManager.h"
#include "core/services/ReviewManager.h"
#include "core/state/GameManager.h"
#include "driver/PlayDriver.h"
#include "platform/services/NativeBridge.h"
#include "platform/system/Deployment.h"
#include "platform/system/Device.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::HasSubstr;

TEST(HouseAdNetworkTest, OnlyAClipThatIsWatchedToItsEndIsRewarded)
{
    Harness::PlayDriver game({.firstScene = "Loading"});
    // Fetching the manager is enough to bring up the ads, so the banner can be awaited next.
    GameManager::Instance();
    game.WaitFor("AdBanner");
    int abandoned = 0;
    int watched = 0;

    AdManager::Instance().ShowMovieAd([&] { ++abandoned; });
    game.StepSeconds(5);
    // Closed before its end, so the first callback must never run, not even after the second clip.
    game.Tap("AdClose");
    game.WaitUntilGone("AdClip");

    AdManager::Instance().ShowMovieAd([&] { ++watched; });
    // Waits for the clip to appear first, because waiting for it to be gone would succeed at once
    // if it had not opened yet.
    game.WaitFor("AdClip");
    game.WaitUntilGone("AdClip");
    game.Settle();
    EXPECT_EQ(abandoned, 0);
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(game.Engine().log.Errors(), testing::IsEmpty());
}

TEST(HouseAdNetworkTest, WithoutItsClipThePlayerIsToldThatNoVideoIsReady)
{
    Harness::PlayDriver game({.firstScene = "Loading"});
    // Broken before the manager is fetched, so the ads never find a usable clip.
    game.Engine().WriteAsset("templates/ads/Clip.xml", "<Broken");
    GameManager::Instance();
    game.Settle();
    AdManager::Instance().ShowMovieAd([] { FAIL(); });
    EXPECT_THAT(game.TextOf("OkPopup"), HasSubstr("準備ができていません"));
}

TEST(ReviewManagerTest, OpensTheStorePageOrSaysThatThereIsNone)
{
    Harness::PlayDriver game({.firstScene = "Loading"});
    std::vector<std::string> opened;
    Device::Current().launchBrowser = [&](const std::string& url) {
        opened.push_back(url);
        return Status();
    };

    // With an address, the popup closes and the browser opens. With an empty one, a message
    // appears instead and the browser is not called, so only one entry is recorded.
    for (const std::string url : {"https://store.example/sorvanta", ""}) {
        Deployment::Current().storeUrl = url;
        ReviewManager::Instance().ShowReviewPopup();
        game.Tap("OkCancelPopup/'レビュー'");
        EXPECT_FALSE(game.IsShown("OkCancelPopup"));
        EXPECT_EQ(game.IsShown("OkPopup"), url.empty());
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example/sorvanta"));
}

TEST(LocalNotificationManagerTest, CallsTheNativePartWithItsArgumentsInItsOrder)
{
    Harness::PlayDriver game({.firstScene = "Loading"});
    std::vector<NativeCall> calls;
    Singleton<NativeBridge>().handler = [&](const NativeCall& call) { calls.push_back(call); };

    LocalNotificationManager::SendNotification("灯がともりました", 3600);
    LocalNotificationManager::ClearNotification();
    const std::string nativeClass = "jp.vorel.duskgrove3d.LocalNotification";
    // The native side takes the delay first and the text last, the reverse of the C++ call.
    // Sending and clearing both pass the same 1.
    EXPECT_THAT(calls, testing::ElementsAre(NativeCall{nativeClass, "sendNotification", {3600, 1, "灯がともりました"}},
                                            NativeCall{nativeClass, "clearNotification", {1}}));
}

} // namespace
} // namespace Sorvanta
