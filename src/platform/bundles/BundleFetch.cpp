/*
 * Opens a bundle from a path, the cache or a web address. The constructor picks the source: a path
 * or a cached version goes straight to Unpack, while anything else starts a transfer that Poll
 * moves on until TakeDownload passes its body to Unpack. Unpack reads, checks and opens in a job,
 * and what follows the job sets the bundle or runs the caller's fallback. A cached copy that fails
 * is downloaded instead; a failed file or download ends the fetch without a bundle.
 */
#include "platform/bundles/BundleFetch.h"

#include "platform/system/Device.h"
#include "platform/system/Jobs.h"

#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// One folder for each address, holding the one version that was last downloaded from it.
fs::path CachePath(const std::string& address, const std::string& hash)
{
    return fs::path(Device::Current().cacheFolder) / "bundles" / AssetBundle::HashOf(address) / hash;
}

/// A file that is missing or too large reads as nothing, which is no bundle.
std::string ReadBundleFile(const fs::path& path)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    std::string bytes(error || size > AssetBundle::sizeLimit ? 0 : size, '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

/// A cache that cannot be written only costs a download.
void WriteCacheFile(const fs::path& path, std::string_view bytes)
{
    std::error_code ignored;
    // The parent is the folder of the address, so this drops whatever version was kept before.
    fs::remove_all(path.parent_path(), ignored);
    fs::create_directories(path.parent_path(), ignored);
    // The bytes get their final name after they are flushed, so a write that breaks off does not
    // leave half a bundle under the name of its hash.
    const fs::path unfinished = path.parent_path() / "unfinished";
    if (std::ofstream(unfinished, std::ios::binary) << bytes << std::flush)
        fs::rename(unfinished, path, ignored);
}

} // namespace

BundleFetch::BundleFetch(std::string from, std::optional<std::string> expectedHash)
    : address(std::move(from)), hash(std::move(expectedHash))
{
    constexpr std::string_view fileScheme = "file://";
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        Unpack([path = address.substr(address.starts_with(fileScheme) ? fileScheme.size()
                                                                      : 0)] { return ReadBundleFile(path); },
               "", [this] { isDone = true; });
    else if (hash && IsCached(address, *hash))
        Unpack([path = CachePath(address, *hash)] { return ReadBundleFile(path); }, "", [this] { Download(); });
    else
        Download();
}

bool BundleFetch::IsCached(const std::string& address, const std::string& hash)
{
    std::error_code ignored;
    return IsPlainName(hash) && fs::is_regular_file(CachePath(address, hash), ignored);
}

bool BundleFetch::Poll()
{
    if (transfer && transfer->Poll())
        TakeDownload();
    return isDone;
}

float BundleFetch::Progress() const
{
    // While a download is being unpacked there is no transfer, and `downloaded` holds the progress
    // at 1 instead of letting it fall back to 0.
    return isDone ? 1 : transfer ? transfer->Progress() : downloaded;
}

void BundleFetch::Download()
{
    transfer = std::make_unique<WebTransfer>(WebRequest{.url = address, .sizeLimit = AssetBundle::sizeLimit});
}

void BundleFetch::TakeDownload()
{
    auto response = std::exchange(transfer, nullptr)->TakeResponse();
    if (!response || !response->IsSuccess()) {
        trouble = response ? Trouble::ErrorStatus : Trouble::Network;
        isDone = true;
        return;
    }
    downloaded = 1;
    Unpack([body = std::move(response->body)]() mutable { return std::move(body); },
           hash ? CachePath(address, *hash) : "", [this] { isDone = true; });
}

void BundleFetch::Unpack(std::function<std::string()> read, std::string cacheAs, Action onFailed)
{
    // The job works on its own copies, the hash included, and leaves the fetch alone, whose
    // members belong to the thread that polls.
    auto open = [read = std::move(read), cacheAs = std::move(cacheAs),
                 expected = hash]() -> std::shared_ptr<AssetBundle> {
        const std::string bytes = read();
        if (expected && AssetBundle::HashOf(bytes) != *expected)
            return nullptr;
        auto opened = AssetBundle::Open(bytes).ValueOr(nullptr);
        // Writing comes after the hash check and the opening, so content that fails either is not
        // cached.
        if (opened && !cacheAs.empty())
            WriteCacheFile(cacheAs, bytes);
        return opened;
    };
    Jobs::Compute(Jobs::Lane::Assets, std::move(open),
                  Bound([this, onFailed = std::move(onFailed)](std::shared_ptr<AssetBundle> opened) {
                      bundle = std::move(opened);
                      if (bundle)
                          isDone = true;
                      else
                          onFailed();
                  }));
}

} // namespace Platform
