#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The engine's log. Lines go to standard error; any thread may write.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Sends the lines to `sink` instead, or back to standard error when it is empty. Returns the sink that it replaces.
Sink Redirect(Sink sink);

/// For a broken promise of the code, never for bad input: says why and stops the process.
[[noreturn]] void Fatal(std::string_view reason);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Platform::Log
