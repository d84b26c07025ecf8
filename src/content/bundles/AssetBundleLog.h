/*
 * Formats the library's messages and writes them to the engine's log, ordinary ones through Add at
 * info level and failures through the one-text Error, which colours them red.
 */
#pragma once

#include "platform/base/Log.h"

/// The library's lines in the engine's log. An empty asset name stands for none.
namespace Tessel::AssetBundle::AssetBundleLog {

inline void Add(std::string_view log)
{
    Platform::Log::Write(Platform::Log::Level::Info, log);
}

template <class... Logs>
void Format(fmt::format_string<Logs...> format, Logs&&... logs)
{
    Add(fmt::format(format, std::forward<Logs>(logs)...));
}

inline void AddLine()
{
    Add("---");
}

inline void Succeeded(std::string_view assetBundleName, std::string_view assetName, bool isAlreadyLoaded)
{
    if (assetName.empty())
        Format("{0}: {1}", isAlreadyLoaded ? "Load cached" : "Load Succeeded", assetBundleName);
    else
        Format("{0}: {1} - {2}", isAlreadyLoaded ? "Load Cached" : "Load Succeeded", assetBundleName, assetName);
}

inline void Error(std::string_view log)
{
    // The text goes in as an argument, so braces in a bundle name are not read as placeholders.
    Platform::Log::Error("<color=red>{0}</color>", log);
}

inline void Error(std::string_view error, std::string_view assetBundleName, std::string_view assetName = {})
{
    // "Null", "ui/menu" and "Icon" give "Null: ui/menu - Icon".
    Error(fmt::format("{}: {}{}{}", error, assetBundleName, assetName.empty() ? "" : " - ", assetName));
}

} // namespace Tessel::AssetBundle::AssetBundleLog
