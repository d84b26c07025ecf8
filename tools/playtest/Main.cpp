/*
 * Looks up the first word in a table of subcommands and passes the remaining words to the one that
 * matches. The command's own result becomes the exit code, a PlayFailure becomes a message and 1,
 * and a missing or unknown name prints the help and gives 2.
 */
#include "driver/PlayDriver.h"
#include "platform/ui/Sprite.h"
#include "playtest/Commands.h"

#include <fmt/format.h>

#include <vector>

namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(Playtest::Arguments);
    /// Whether it runs the layout check, which reads maps of the pictures that the game itself never makes.
    bool checksLayouts = false;
};

// The help lists the commands in this order. Those that do not set the last field run without the
// layout check.
const std::vector<Command> commands{
    {"play", "[ja|en] [WIDTHxHEIGHT] [dev] [SCENE] \"STEP; STEP...\"", Playtest::RunScript, true},
    {"tour", "DIR [WALK...] [VARIANT...]", Playtest::RunTour, true},
    {"monkey", "[--seed N] [--frames N]   touches the game at random", Playtest::RunMonkey},
    {"memory", "[BATTLES]   measures memory over 50 battles, or that many", Playtest::MeasureMemory},
    {"campaign", "[SAVES]   plays new saves to the Easy ending and tests the balance", Playtest::Campaign},
    {"view", "OUT.png [OPTION=VALUE...] THING [OPTION=VALUE...]...   pictures templates and models", Playtest::View},
};

int Run(const Command& command, Playtest::Arguments arguments)
{
    // Has to be set before the command runs, since the game and its pictures are loaded in the
    // course of it.
    Platform::Sprite::KeepMapsForChecks(command.checksLayouts);
    // Other kinds of exception are not caught here and end the process.
    try {
        return command.run(arguments);
    } catch (const Harness::PlayFailure& failure) {
        fmt::print(stderr, "playtest {}: {}\n", command.name, failure.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    for (const Command& command : commands) {
        // Without arguments `words` is empty and has no front, hence the first test. For `playtest
        // memory 100` the command gets just "100". The views point into argv, which outlives the
        // command.
        if (!words.empty() && words.front() == command.name)
            return Run(command, std::span(words).subspan(1));
    }
    fmt::print(stderr, "Plays the real game without a display, faster than real time.\n\n");
    for (const Command& command : commands)
        fmt::print(stderr, "  playtest {} {}\n", command.name, command.usage);
    return 2;
}
