#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tessel::AssetBundle {

enum class RuntimePlatform { OSXPlayer, WindowsPlayer, LinuxPlayer, IPhonePlayer, Android, WebGLPlayer, Other };

/// The addresses of bundles. An empty text stands for none.
namespace AssetBundleUtil {

/// `GetAssetBundleUrl` as it first was; later changes of the version or the server do not move it.
std::string PlatformBaseUrl();
/// The folder that holds the bundles. None without a configuration, or with a version that is not a plain name.
std::string GetAssetBundleUrl();

std::string PlatformFolderForAssetBundles();
std::string GetPlatformFolderForAssetBundles(RuntimePlatform platform);

std::string ResourceServerAddress();
void SetResourceServerAddress(std::string address);

/// The name of a bundle's file: in lower case, with its hash if the configuration asks for that, and the extension.
std::string GetFilename(std::string_view assetBundleName, std::string_view hash);

/// The text after the last slash.
std::string LastSegment(std::string_view name);

} // namespace AssetBundleUtil

namespace StringExtensions {

/// Joins the two with the delimiter between them once. Empty if any of the three is.
std::string Combine(std::string_view url, std::string_view path, std::string_view delimiter);
std::string UrlCombine(std::string_view url, std::string_view path);
std::string PathCombine(std::string_view url, std::string_view path);

/// Appends the pair, percent-encoded. Throws `std::invalid_argument` for an empty key or no value.
std::string AddQueryString(std::string_view url, std::string_view key, const std::optional<std::string>& value);
/// Appends, in order, those pairs that have a value.
std::string AddQueryParameter(std::string url,
                              const std::vector<std::pair<std::string, std::optional<std::string>>>& parameters);

} // namespace StringExtensions
} // namespace Tessel::AssetBundle
