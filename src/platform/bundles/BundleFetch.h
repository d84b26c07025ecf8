#pragma once

#include "platform/bundles/AssetBundle.h"
#include "platform/network/WebTransfer.h"
#include "platform/streams/Owner.h"

namespace Platform {

/// Brings one bundle in from a file, the disk cache or a web server, without blocking. Its holder polls it.
class BundleFetch : public Owner {
public:
    enum class Trouble { None, Network, ErrorStatus };

    /// `address` is an http or https address, or else a path. With a `hash`, other content is neither opened nor
    /// cached, and a download is kept in the cache and taken from there next time.
    BundleFetch(std::string address, std::optional<std::string> hash);

    /// Whether the disk cache holds that version of the bundle.
    static bool IsCached(const std::string& address, const std::string& hash);

    /// Moves it on, and says whether it is done.
    bool Poll();
    float Progress() const;
    Trouble GetTrouble() const { return trouble; }
    /// Once it is done: the bundle, or none.
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle; }

private:
    void Download();
    void TakeDownload();
    /// Checks and unpacks, off the main thread, what `read` gives.
    void Unpack(std::function<std::string()> read, std::string cacheAs, Action onFailed);

    std::string address;
    std::optional<std::string> hash;
    std::unique_ptr<WebTransfer> transfer;
    std::shared_ptr<AssetBundle> bundle;
    Trouble trouble = Trouble::None;
    float downloaded = 0;
    bool isDone = false;
};

} // namespace Platform
