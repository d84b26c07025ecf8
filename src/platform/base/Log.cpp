#include "platform/base/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

// Not in the singleton registry: the log has to outlive everything that might write to it.
std::mutex mutex;
Sink currentSink;

} // namespace

void Write(Level level, std::string_view line)
{
    constexpr std::array prefixes{"", "warning: ", "error: "};
    const std::scoped_lock lock(mutex);
    if (currentSink)
        currentSink(level, line);
    else
        fmt::print(stderr, "{}{}\n", prefixes.at(static_cast<size_t>(level)), line);
}

Sink Redirect(Sink sink)
{
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Fatal(std::string_view reason)
{
    fmt::print(stderr, "fatal: {}\n", reason);
    std::abort();
}

} // namespace Platform::Log
