#pragma once

#include <string>

namespace Platform {

/// The deployment settings that the build was configured with (config/deployment.cmake).
struct Deployment {
    /// The settings in force; a test may change them.
    static Deployment& Current();

    std::string productTitle;
    std::string storeUrl;
    std::string webPageUrl;
    std::string adAppId;
    std::string adBannerUnitId;
    std::string adRewardedUnitId;
    std::string fallbackAdGameId;
    std::string cloudEndpoint;
    std::string cloudAccount;
    std::string cloudPassword;
    std::string cloudCaFile;
    std::string saveKeyPrefix;
    std::string aesPassword;
    std::string aesSalt;
};

} // namespace Platform
