#include "playtest/tour/Tour.h"

#include "driver/LayoutCheck.h"
#include "playtest/Commands.h"

namespace Playtest {
namespace {

struct Route {
    std::string_view name;
    void (*walk)(Walk&);
    bool isDevelopment = false;
};

// clang-format off
const std::vector<Route> routes{
    {"start", WalkStart},
    {"home", WalkHome},
    {"quests", WalkQuests},
    {"exchange", WalkExchange}, {"menu", WalkMenu}, {"battle", WalkBattle},
    {"decks", WalkDecks},
    {"selling", WalkSelling},
    {"cloud", WalkCloud},
    {"services", WalkServices},
    {"widgets", WalkWidgets},
    {"gacha", WalkGacha},
    {"growth", WalkGrowth},
    {"devtools", WalkDevtools, true},
    {"prototype", WalkPrototype, true},
};
// clang-format on

struct Variant {
    std::string_view name;
    std::string language;
    Platform::Vector2Int screen;
};

const std::vector<Variant> variants{
    {"ja", "ja", {750, 1334}},      {"en", "en", {750, 1334}},         {"ja-tall", "ja", {750, 1624}},
    {"en-tall", "en", {750, 1624}}, {"ja-tablet", "ja", {1000, 1334}}, {"en-tablet", "en", {1000, 1334}},
};

/// Those that the arguments name, or all when they name none.
template <class T>
std::vector<T> Chosen(const std::vector<T>& all, Arguments names)
{
    std::vector<T> chosen;
    std::ranges::copy_if(all, std::back_inserter(chosen),
                         [&](const T& each) { return std::ranges::count(names, each.name) > 0; });
    return chosen.empty() ? all : chosen;
}

} // namespace

void Walk::Shot(std::string_view name)
{
    game.Screenshot(folder / fmt::format("{}.png", name));
    const auto findings = Harness::LayoutCheck::Inspect();
    for (const std::string& line : Harness::LayoutCheck::Summarize(findings))
        fmt::print("  {}: {}\n", name, line);
    faultCount += findings.size();
}

int RunTour(Arguments arguments)
{
    if (arguments.empty())
        throw Harness::PlayFailure("there is no folder for the pictures");
    size_t errorCount = 0;
    size_t faultCount = 0;
    for (const Variant& variant : Chosen(variants, arguments.subspan(1))) {
        for (const Route& route : Chosen(routes, arguments.subspan(1))) {
            fmt::print("{} {}\n", variant.name, route.name);
            Walk walk{
                Harness::PlayDriver(
                    {.language = variant.language, .screen = variant.screen, .isDevelopment = route.isDevelopment}),
                std::filesystem::path(arguments[0]) / variant.name / route.name};
            route.walk(walk);
            errorCount += walk.game.Engine().log.Errors().size();
            faultCount += walk.faultCount;
        }
    }
    if (faultCount > 0)
        fmt::print("{} faults of layout\n", faultCount);
    return errorCount == 0 && faultCount == 0 ? 0 : 1;
}

} // namespace Playtest
