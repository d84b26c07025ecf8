#pragma once

#include "core/base/Namespaces.h"
#include "platform/system/Deployment.h"

#include <string_view>

// Links and ad identifiers. A build is configured for one store, so both stores' names read the same settings.
namespace CommonLibrary::Define {

/// Reads one deployment setting when it is called: `Define::LANDINGPAGE_URL()`.
struct DeploymentSetting {
    std::string Deployment::*setting;

    const std::string& operator()() const { return Deployment::Current().*setting; }
};

inline constexpr DeploymentSetting IOS_STORE_URL{&Deployment::storeUrl};
inline constexpr DeploymentSetting ANDROID_STORE_URL{&Deployment::storeUrl};
inline constexpr DeploymentSetting LANDINGPAGE_URL{&Deployment::webPageUrl};

// The game shows no interstitial, so that unit is empty.
inline constexpr DeploymentSetting PRIMARY_ADS_ANDROID_APPID{&Deployment::adAppId};
inline constexpr DeploymentSetting PRIMARY_ADS_ANDROID_BANNERID{&Deployment::adBannerUnitId};
inline constexpr DeploymentSetting PRIMARY_ADS_ANDROID_MOVIEAD{&Deployment::adRewardedUnitId};
inline constexpr std::string_view PRIMARY_ADS_ANDROID_INTERID;
inline constexpr auto PRIMARY_ADS_IOS_APPID = PRIMARY_ADS_ANDROID_APPID;
inline constexpr auto PRIMARY_ADS_IOS_BANNERID = PRIMARY_ADS_ANDROID_BANNERID;
inline constexpr auto PRIMARY_ADS_IOS_MOVIEAD = PRIMARY_ADS_ANDROID_MOVIEAD;
inline constexpr auto PRIMARY_ADS_IOS_INTERID = PRIMARY_ADS_ANDROID_INTERID;

// What development builds hand to the first network instead.
inline constexpr std::string_view PRIMARY_ADS_ANDROID_TEST_APPID = "test-app";
inline constexpr std::string_view PRIMARY_ADS_ANDROID_TEST_BANNERID = "test-banner";
inline constexpr std::string_view PRIMARY_ADS_ANDROID_TEST_MOVIEAD = "test-rewarded";
inline constexpr std::string_view PRIMARY_ADS_ANDROID_TEST_INTERID = "test-interstitial";
inline constexpr auto PRIMARY_ADS_IOS_TEST_APPID = PRIMARY_ADS_ANDROID_TEST_APPID;
inline constexpr auto PRIMARY_ADS_IOS_TEST_BANNERID = PRIMARY_ADS_ANDROID_TEST_BANNERID;
inline constexpr auto PRIMARY_ADS_IOS_TEST_MOVIEAD = PRIMARY_ADS_ANDROID_TEST_MOVIEAD;
inline constexpr auto PRIMARY_ADS_IOS_TEST_INTERID = PRIMARY_ADS_ANDROID_TEST_INTERID;

inline constexpr DeploymentSetting SECONDARY_ADS_ANDROID_GAMEID{&Deployment::fallbackAdGameId};
inline constexpr auto SECONDARY_ADS_IOS_GAMEID = SECONDARY_ADS_ANDROID_GAMEID;
inline constexpr std::string_view SECONDARY_ADS_BANNER_PLACEMENTID = "Banner";

} // namespace CommonLibrary::Define
