#include "harness/LogWatch.h"

namespace Harness {

using namespace Platform;

LogWatch::LogWatch()
{
    previous = Log::Redirect([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Error) {
            errors.emplace_back(line);
            fmt::print(stderr, "error: {}\n", line);
        }
    });
}

LogWatch::~LogWatch()
{
    Log::Redirect(std::move(previous));
}

} // namespace Harness
