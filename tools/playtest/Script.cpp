/*
 * Plays a text script against the game. The last argument is the script, its steps parted by
 * semicolons; the arguments before it become the options that the driver starts with. A step's
 * first word picks an entry in the table of verbs, and the rest reach it as `Words`, whose readers
 * convert on demand and throw `PlayFailure` for a missing or unfit word. All steps share one
 * driver, so a later step sees what the earlier ones did.
 */
#include "driver/LayoutCheck.h"
#include "driver/Shortcuts.h"
#include "platform/base/Strings.h"
#include "playtest/Commands.h"

#include <map>

namespace Playtest {
namespace {

using namespace Platform;
using namespace Harness;

/// The words after a step's verb.
struct Words {
    /// All of them from `first` on, for a path or a text with spaces in it.
    std::string Rest(size_t first = 0) const
    {
        // `first` is capped at the word count because `subspan` past the end is undefined; with
        // nothing left, the result is an empty text. The words come back joined by single spaces.
        return fmt::format("{}", fmt::join(std::span(all).subspan(std::min(first, all.size())), " "));
    }

    // Index 0 is the first word after the verb: in "drag 10 20 Card" the point is words 0 and 1,
    // and `Rest(2)` is "Card".
    std::string_view Word(size_t index) const
    {
        return index < all.size() ? all[index] : throw PlayFailure("a word is missing");
    }

    int Number(size_t index) const { return Require(ParseNumber<int>(Word(index)), index); }
    Vector2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

    template <class Enum>
    Enum Member(size_t index) const
    {
        return Require(ParseEnum<Enum>(Word(index)), index);
    }

    template <class T>
    T Require(std::optional<T> value, size_t index) const
    {
        return value ? *value : throw PlayFailure(fmt::format("\"{}\" does not fit here", Word(index)));
    }

    // Views into text held elsewhere, which must outlive this.
    std::vector<std::string_view> all;
};

using Verb = void (*)(PlayDriver&, const Words&);

const std::map<std::string_view, Verb> verbs{
    {"tap", [](PlayDriver& game, const Words& words) { game.Tap(words.Rest()); }},
    {"tap-at", [](PlayDriver& game, const Words& words) { game.TapAt(words.Point(0)); }},
    {"hold", [](PlayDriver& game, const Words& words) { game.Hold(words.Rest()); }},
    {"drag", [](PlayDriver& game, const Words& words) { game.Drag(words.Rest(2), words.Point(0)); }},
    {"scroll", [](PlayDriver& game, const Words& words) { game.ScrollTo(words.Rest()); }},
    {"type", [](PlayDriver& game, const Words& words) { game.Type(words.Word(0), words.Rest(1)); }},
    {"step", [](PlayDriver& game, const Words& words) { game.Step(words.Number(0)); }},
    {"wait", [](PlayDriver& game, const Words& words) { game.WaitFor(words.Rest()); }},
    {"shot",
     [](PlayDriver& game, const Words& words) {
         game.Screenshot(words.Rest());
         // The name of the shot leads each printed line, so that the findings of several shots can
         // be told apart.
         for (const std::string& line : LayoutCheck::Summarize(LayoutCheck::Inspect()))
             fmt::print("{}: {}\n", words.Rest(), line);
     }},
    {"text", [](PlayDriver& game, const Words& words) { fmt::print("{}\n", game.TextOf(words.Rest())); }},
    {"list", [](PlayDriver& game, const Words&) { fmt::print("{}\n", fmt::join(game.Tappables(), "\n")); }},
    {"minutes", [](PlayDriver& game, const Words& words) { game.PassTime(words.Number(0) * ticksPerMinute); }},
    {"restart", [](PlayDriver& game, const Words&) { game.Restart(); }},
    {"home", [](PlayDriver& game, const Words&) { Shortcuts::EnterHome(game); }},
    {"open",
     [](PlayDriver& game, const Words& words) { Shortcuts::Open(game, words.Member<CommonLibrary::SceneType>(0)); }},
    {"battle", [](PlayDriver& game, const Words& words) { Shortcuts::EnterBattle(game, words.Number(0)); }},
    {"console", [](PlayDriver& game, const Words& words) { Shortcuts::TapConsole(game, words.Rest()); }},
    {"clear", [](PlayDriver&, const Words& words) { Shortcuts::ClearQuestsUpTo(words.Number(0)); }},
    {"cards", [](PlayDriver&, const Words& words) { Shortcuts::CollectCards(words.Number(0)); }},
    {"level", [](PlayDriver&, const Words& words) { Shortcuts::SetLevels(words.Number(0)); }},
    {"grant",
     [](PlayDriver&, const Words& words) {
         Shortcuts::Grant(words.Member<CommonLibrary::ItemType>(0), words.Number(1), words.Number(2));
     }},
};

PlayOptions ReadOptions(Arguments arguments)
{
    PlayOptions options;
    for (const std::string_view argument : arguments) {
        // "1280x720" splits into 1280 and 720 and sets the screen, while a number without its
        // second half throws from `Point`. The pieces matter just when the first is a number;
        // otherwise the argument is used whole.
        const Words sides{Split(argument, 'x')};
        // The order matters: whatever is no language, no "dev" and no size ends up as the first
        // scene. Of two arguments of a kind, the later wins.
        if (argument == "ja" || argument == "en")
            options.language = argument;
        else if (argument == "dev")
            options.isDevelopment = true;
        else if (ParseNumber<int>(sides.Word(0)))
            options.screen = sides.Point(0);
        else
            options.firstScene = argument;
    }
    return options;
}

} // namespace

int RunScript(Arguments arguments)
{
    if (arguments.empty())
        throw PlayFailure("there is no script");
    PlayDriver game(ReadOptions(arguments.first(arguments.size() - 1)));
    for (const std::string_view step : Split(arguments.back(), ';')) {
        const auto words = SplitWords(step);
        // Lets a script end in a semicolon.
        if (words.empty())
            continue;
        // Checked as the step comes up, so the steps before an unknown verb have already run.
        if (!verbs.contains(words[0]))
            throw PlayFailure(fmt::format("there is no step \"{}\"", words[0]));
        verbs.at(words[0])(game, {{words.begin() + 1, words.end()}});
    }
    // Errors in the engine's log fail the run even when every step went through.
    return game.Engine().log.Errors().empty() ? 0 : 1;
}

} // namespace Playtest
