/*
 * Builds the addresses and file names under which bundles are found, and helps to join paths and
 * query strings. The configured load type decides how the base address begins; version and
 * platform folder close it. The server address and the first base address that was not empty are
 * kept in one process-wide Addresses, so once PlatformBaseUrl has an answer, a new server address
 * reaches only GetAssetBundleUrl.
 */
#include "content/bundles/AssetBundleUtil.h"

#include "content/bundles/AssetBundleConfig.h"
#include "platform/base/Singletons.h"
#include "platform/base/Strings.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/network/WebTransfer.h"

#include <stdexcept>

namespace Tessel::AssetBundle {
namespace {

struct Addresses {
    std::string platformBaseUrl;
    std::string resourceServerAddress;
};

Addresses& Known()
{
    return Platform::Singleton<Addresses>();
}

std::string AppendPair(std::string_view url, std::string_view key, std::string_view value)
{
    // The first pair opens the query and later ones extend it: "list" becomes "list?a=1" and then
    // "list?a=1&b=2".
    const char separator = url.find('?') == url.npos ? '?' : '&';
    return fmt::format("{}{}{}={}", url, separator, Platform::PercentEncode(key), Platform::PercentEncode(value));
}

} // namespace

std::string AssetBundleUtil::PlatformBaseUrl()
{
    // An empty address is not kept, so a call made before there is a configuration does not spoil
    // later ones.
    if (Known().platformBaseUrl.empty())
        Known().platformBaseUrl = GetAssetBundleUrl();
    return Known().platformBaseUrl;
}

std::string AssetBundleUtil::GetAssetBundleUrl()
{
    const auto config = AssetBundleConfig::Instance();
    const std::string version = config ? AssetBundleConfig::AssetVersion() : "";
    // The version becomes a folder of the address, hence the check on its form.
    if (!config || (!version.empty() && !Platform::IsPlainName(version)))
        return {};

    const std::string& folder = config->assetBundleFolderName;
    const std::string platform = PlatformFolderForAssetBundles();
    switch (config->loadType) {
    case LoadType::Network:
        // The default is stored on first use, so ResourceServerAddress returns it from then on.
        if (ResourceServerAddress().empty())
            SetResourceServerAddress(config->defaultServerAddress);
        // The server address brings its own slash: "server/", "bundles", "1.2" and "Linux" give
        // "server/bundles/1.2/Linux".
        return fmt::format("{}{}/{}/{}", ResourceServerAddress(), folder, version, platform);
    case LoadType::StreamingAssets:
        return fmt::format("{}/{}/{}/{}", Platform::AssetFiles::StreamingFolder(), folder, version, platform);
    case LoadType::ResourcesLoad:
        return fmt::format("file://{}/{}/{}",
                           Platform::ReplaceAll(Platform::AssetFiles::DefaultFolder(), "Assets", folder), version,
                           platform);
    }
    return {};
}

std::string AssetBundleUtil::PlatformFolderForAssetBundles()
{
    return GetPlatformFolderForAssetBundles(RuntimePlatform::LinuxPlayer);
}

std::string AssetBundleUtil::GetPlatformFolderForAssetBundles(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::OSXPlayer: return "OSX";
    case RuntimePlatform::WindowsPlayer: return "Windows";
    case RuntimePlatform::LinuxPlayer: return "Linux";
    case RuntimePlatform::IPhonePlayer: return "iOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::WebGLPlayer: return "WebGL";
    default: return {};
    }
}

std::string AssetBundleUtil::ResourceServerAddress()
{
    return Known().resourceServerAddress;
}

void AssetBundleUtil::SetResourceServerAddress(std::string address)
{
    Known().resourceServerAddress = std::move(address);
}

std::string AssetBundleUtil::GetFilename(std::string_view assetBundleName, std::string_view hash)
{
    const AssetBundleConfig& config = AssetBundleConfig::Values();
    const std::string name = Platform::ToLower(assetBundleName);
    // Only the name is put in lower case. With hashes on, "UI/Menu", "aB12" and the extension
    // ".bundle" give "ui/menu_aB12.bundle".
    return (config.isAppendHashName ? fmt::format("{}_{}", name, hash) : name) + config.filenameExtension;
}

std::string AssetBundleUtil::LastSegment(std::string_view name)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return std::string(name.substr(name.rfind('/') + 1));
}

std::string StringExtensions::Combine(std::string_view url, std::string_view path, std::string_view delimiter)
{
    if (url.empty() || path.empty() || delimiter.empty())
        return {};
    // "a/" and "/b" give "a/b". Cutting one character fits the one-character delimiters that
    // UrlCombine and PathCombine pass.
    if (url.ends_with(delimiter) && path.starts_with(delimiter))
        return fmt::format("{}{}", url, path.substr(1));
    return fmt::format("{}{}{}", url, url.ends_with(delimiter) || path.starts_with(delimiter) ? "" : delimiter, path);
}

std::string StringExtensions::UrlCombine(std::string_view url, std::string_view path)
{
    return Combine(url, path, "/");
}

std::string StringExtensions::PathCombine(std::string_view url, std::string_view path)
{
    return Combine(url, path, "\\");
}

std::string StringExtensions::AddQueryString(std::string_view url, std::string_view key,
                                             const std::optional<std::string>& value)
{
    if (key.empty())
        throw std::invalid_argument("key is null or empty");
    if (!value)
        throw std::invalid_argument("value");
    return AppendPair(url, key, *value);
}

std::string
StringExtensions::AddQueryParameter(std::string url,
                                    const std::vector<std::pair<std::string, std::optional<std::string>>>& parameters)
{
    for (const auto& [key, value] : parameters) {
        // An empty text still counts as a value and gives "key=".
        if (value)
            url = AppendPair(url, key, *value);
    }
    return url;
}

} // namespace Tessel::AssetBundle
