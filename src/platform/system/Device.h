#pragma once

#include "platform/base/Result.h"

#include <functional>
#include <string>

namespace Platform {

/// Facts about the machine. They start as the system's own; a test may replace any of them.
struct Device {
    Device();
    static Device& Current();

    bool IsJapanese() const { return language == "ja"; }

    /// Opens an http or https address in the user's browser, and refuses any other.
    Status OpenLink(const std::string& url) const;

    /// The user's language as a two-letter code.
    std::string language;
    /// Where the player's data is kept. It may not exist yet.
    std::string dataFolder;
    /// Where downloads may be cached. It may not exist yet.
    std::string cacheFolder;
    /// Set by the renderer once it has a context.
    std::string graphicsName;
    /// Whether any network interface is up.
    std::function<bool()> isNetworkReachable;
    std::function<Status(const std::string& url)> launchBrowser;
};

} // namespace Platform
