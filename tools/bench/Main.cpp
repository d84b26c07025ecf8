// Measures the game's speed figures. Arguments name the groups to run; without any, all run.

#include "bench/Figures.h"
#include "platform/base/Singletons.h"

#include <fmt/format.h>

namespace {

struct Group {
    std::string_view name;
    bool (*measure)();
};

constexpr Group groups[] = {
    {"battles", Bench::MeasureBattles},
    {"saves", Bench::MeasureSaves},
};

} // namespace

void Bench::Report(std::string_view name, double value)
{
    fmt::print("{} {:.6g}\n", name, value);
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
            isMeasured &= group.measure();
        Platform::Singletons::Reset();
    }
    return isMeasured ? 0 : 1;
}
