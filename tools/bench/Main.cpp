// Measures the game's speed figures. Arguments name the groups to run; without any, all run. The frames come first,
// so that the peak memory of their battle is the game's alone.

#include "bench/Figures.h"
#include "platform/base/Singletons.h"

#include <fmt/format.h>

#include <fstream>

namespace {

struct Group {
    std::string_view name;
    bool (*measure)();
};

constexpr Group groups[] = {
    {"frames", Bench::MeasureFrames},
    {"battles", Bench::MeasureBattles},
    {"saves", Bench::MeasureSaves},
    {"launch", Bench::MeasureLaunch},
};

/// A group that cannot be played through, such as one whose widgets have moved, says why and counts as not measured.
bool Measure(const Group& group)
{
    try {
        return group.measure();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench: {}: {}\n", group.name, failure.what());
        return false;
    }
}

} // namespace

void Bench::Report(std::string_view name, double value)
{
    fmt::print("{} {:.6g}\n", name, value);
}

double Bench::PeakMegabytes()
{
    constexpr double kilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kilobytesPerMegabyte;
    }
    return 0;
}

int main(int argc, char** argv)
{
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    for (const std::string_view name : wanted) {
        if (!std::ranges::count(groups, name, &Group::name)) {
            fmt::print(stderr, "bench: no group \"{}\"\n", name);
            return 2;
        }
    }
    bool isMeasured = true;
    for (const Group& group : groups) {
        if (wanted.empty() || std::ranges::count(wanted, group.name))
            isMeasured &= Measure(group);
        Platform::Singletons::Reset();
    }
    return isMeasured ? 0 : 1;
}
