/*
 * Reads the language and the folders once, when a `Device` is constructed, and keeps them as plain
 * strings. The network check and the browser launch are held as functions instead, so they run at
 * each call and can be replaced. `OpenLink` checks an address before it reaches the launcher.
 */
#include "platform/system/Device.h"

#include "platform/base/Singletons.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace Platform {
namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLanguage()
{
    // The first variable that is not empty decides, in the POSIX order of precedence;
    // "de_DE.UTF-8" gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty())
            return locale.starts_with("C") || locale == "POSIX" ? "en" : locale.substr(0, 2);
    }
    return "en";
}

std::string HomeFolder()
{
    if (std::string home = Environment("HOME"); !home.empty())
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

std::string UserFolder(const char* variable, std::string_view belowHome)
{
    const std::string chosen = Environment(variable);
    // XDG paths must be absolute, so a relative one is treated as if it were unset.
    return fmt::format("{}/sorvanta", chosen.starts_with('/') ? chosen : fmt::format("{}/{}", HomeFolder(), belowHome));
}

bool IsAnyInterfaceUp()
{
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the network counts as reachable.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool isUp = false;
    // Loopback runs even on a machine without a network, so it does not count.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        isUp = isUp || ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK));
    freeifaddrs(interfaces);
    return isUp;
}

Status LaunchSystemBrowser(const std::string& url)
{
    // The address becomes one argument of the desktop's opener; no shell sees it.
    return SDL_OpenURL(url.c_str()) == 0 ? Status{} : Fail("no browser could be started: {}", SDL_GetError());
}

} // namespace

Device::Device()
    : language(SystemLanguage()),
      dataFolder(UserFolder("XDG_DATA_HOME", ".local/share")),
      cacheFolder(UserFolder("XDG_CACHE_HOME", ".cache")),
      isNetworkReachable(IsAnyInterfaceUp),
      launchBrowser(LaunchSystemBrowser)
{
}

Device& Device::Current()
{
    return Singleton<Device>();
}

Status Device::OpenLink(const std::string& url) const
{
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    // `unsigned char` keeps the bytes of UTF-8 text above the space; as negative values they would
    // be refused.
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; }))
        return Fail("\"{}\" is not a web address", url);
    return launchBrowser(url);
}

} // namespace Platform
