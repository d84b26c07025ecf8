/*
 * Runs the chosen walks in each chosen screen variant and turns what they find into an exit code.
 * RunTour builds a new game for each pair of variant and route, and the walk calls Shot for its
 * pictures. Shot saves the screen, writes the line breaks of its texts to a stream shared by all
 * walks, and counts layout faults. Those counts and the errors in each game's log are summed over
 * the whole run.
 */
#include "playtest/tour/Tour.h"

#include "driver/LayoutCheck.h"
#include "driver/Widgets.h"
#include "platform/base/Strings.h"
#include "platform/system/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playtest/Commands.h"

#include <fstream>

namespace Playtest {
namespace {

struct Route {
    std::string_view name;
    void (*walk)(Walk&);
    // Passed on to the game's options; the routes through development scenes need it set.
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
    // The result keeps the order of the full list, not that of the arguments. A name that matches
    // nothing is passed over without a message.
    std::vector<T> chosen;
    std::ranges::copy_if(all, std::back_inserter(chosen),
                         [&](const T& each) { return std::ranges::count(names, each.name) > 0; });
    return chosen.empty() ? all : chosen;
}

std::string_view HowLineEnds(const Platform::TextLayout& layout, size_t line)
{
    // This test comes first because the last line has no next line to look up below.
    if (line + 1 == layout.Lines().size())
        return "end";
    // The letter just before the next line's first one tells the two apart. In "ab\ncd" the second
    // line starts at letter 3 and letter 2 is the newline, so the first line ends in "newline".
    return layout.Letters()[layout.Lines()[line + 1].first - 1].character == U'\n' ? "newline" : "wrap";
}

/// A row for each line of a text that is set on two lines or more: the picture, the widget, the line's index, how it
/// ends (`wrap`, `newline` or `end`) and its letters as they are drawn.
void WriteLines(std::ostream& rows, const std::string& picture, Platform::Text& text, const Platform::Surface& surface)
{
    const Platform::TextLayout& layout = text.LaidOut();
    const auto lines = layout.Lines();
    if (lines.size() < 2)
        return;
    // Letters that the placing below does not report stay false and are left out of the row, so a
    // row holds what is drawn rather than the whole text.
    std::vector<bool> isDrawn(layout.Letters().size());
    text.PlaceLetters(surface.rect, 0, [&](size_t letter, Platform::Vector2) { isDrawn[letter] = true; });
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string drawn;
        for (size_t letter = lines[index].first; letter < lines[index].end; ++letter) {
            if (isDrawn[letter])
                Platform::AppendCodePoint(drawn, layout.Letters()[letter].character);
        }
        rows << fmt::format("{}\t{}\t{}\t{}\t{}\n", picture, text.Object().Path(), index, HowLineEnds(layout, index),
                            drawn);
    }
}

/// The lines of every text that shows on the screen now, by the walk of the canvases that draws them.
void WriteLines(std::ostream& rows, const std::string& picture)
{
    using namespace Platform;
    Harness::Widgets::WalkDrawn(UiSystem::Current().DrawnCanvases(), Screen::Current().Area(),
                                [&](Widget& widget, const Surface& surface, size_t) {
                                    auto* text = dynamic_cast<Text*>(&widget);
                                    // Leaves out texts that nobody could see: empty ones, those
                                    // made fully transparent by their own colour or by the
                                    // surface's tint, and those the surface does not show.
                                    if (text && !text->GetText().empty() && text->color.a > 0 && surface.tint.a > 0 &&
                                        surface.MayShow(surface.rect))
                                        WriteLines(rows, picture, *text, surface);
                                });
}

} // namespace

void Walk::Shot(std::string_view name)
{
    const std::filesystem::path picture = folder / fmt::format("{}.png", name);
    game.Screenshot(root / picture);
    // The path is written without the root and with forward slashes, as in
    // "ja/gacha/lighting.png", so rows from different output folders can be compared.
    WriteLines(lines, picture.generic_string());
    const auto findings = Harness::LayoutCheck::Inspect();
    for (const std::string& line : Harness::LayoutCheck::Summarize(findings))
        fmt::print("  {}: {}\n", name, line);
    // Counts the findings themselves, which need not be as many as the summary lines printed
    // above.
    faultCount += findings.size();
}

int RunTour(Arguments arguments)
{
    if (arguments.empty())
        throw Harness::PlayFailure("there is no folder for the pictures");
    const std::filesystem::path root(arguments[0]);
    Harness::LayoutCheck::LookForEveryKind(std::ranges::count(arguments, "every-kind") > 0);
    std::filesystem::create_directories(root);
    // Opening the file empties it, so it holds the rows of this run only. It is opened once, after
    // its folder exists, and outlives every walk that writes to it.
    std::ofstream lines(root / "lines.tsv");
    size_t errorCount = 0;
    size_t faultCount = 0;
    // Both lists are filtered by the same arguments, and each ignores names meant for the other.
    // "en gacha" gives one walk, "gacha" alone gives that route in all 6 variants, and no names at
    // all give 6 times 15, or 90 walks.
    for (const Variant& variant : Chosen(variants, arguments.subspan(1))) {
        for (const Route& route : Chosen(routes, arguments.subspan(1))) {
            fmt::print("{} {}\n", variant.name, route.name);
            Walk walk{
                Harness::PlayDriver(
                    {.language = variant.language, .screen = variant.screen, .isDevelopment = route.isDevelopment}),
                root, std::filesystem::path(variant.name) / route.name, lines};
            route.walk(walk);
            // Has to be read before the walk goes out of scope, as the log belongs to its game.
            errorCount += walk.game.Engine().log.Errors().size();
            faultCount += walk.faultCount;
        }
    }
    if (faultCount > 0)
        fmt::print("{} faults of layout\n", faultCount);
    // Logged errors fail the run just as layout faults do, even when no layout fault was found.
    return errorCount == 0 && faultCount == 0 ? 0 : 1;
}

} // namespace Playtest
