/*
 * Puts its own sink into the log and gives the previous one back at the end, so watches that
 * overlap must end in the reverse order of their making.
 */
#include "harness/LogWatch.h"

#include <algorithm>

namespace Harness {

using namespace Platform;

LogWatch::LogWatch()
{
    previous = Log::Redirect([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        const auto isIn = [line](const std::string& words) { return line.find(words) != line.npos; };
        // An excused error is still kept among the lines.
        if (level == Log::Level::Error && std::ranges::none_of(excuses, isIn)) {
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
