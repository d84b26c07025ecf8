/*
 * Plays the game with random gestures until a given number of frames has passed, in sittings that
 * start from one of a few prepared saves and end with a way home and a saved quit. After each
 * gesture it may stall, move the clock, restart or insist on going home and out again. The monkey
 * and its hand draw from one seeded source, so the order of the draws is part of what a seed
 * repeats. Not reaching home, or not getting away from it, within a frame limit counts as a
 * failure, and a failed run ends in a message with the options that repeat it.
 */
#include "content/master/MasterDataManager.h"
#include "core/scenes/SequenceManager.h"
#include "core/scenes/TransitionManager.h"
#include "core/state/GameManager.h"
#include "driver/Shortcuts.h"
#include "platform/base/Strings.h"
#include "playtest/Commands.h"
#include "playtest/monkey/Hand.h"

namespace Playtest {

using namespace Sorvanta;
using Harness::PlayFailure;
namespace Shortcuts = Harness::Shortcuts;

namespace {

/// A save to start from.
struct Start {
    std::string_view name;
    // Zero leaves the save untouched: Furnish then returns at once and ignores the level, the
    // cards and the stock.
    int lastQuestId = 0;
    int level = 1;
    int cardCount = 0;
    /// Of every item.
    int stock = 0;
};

// A run takes these in order from a random first one and wraps round. The default 60'000 frames
// hold about four sittings of framesPerSave, so roughly one for each start.
constexpr std::array starts{
    Start{"a new save"},
    Start{"a late save", 140, Define::MAX_LV - 1, Define::MAX_SPELL_QUANTITY - 3, 5'000'000},
    Start{"a poor save before the third hero joins", 12, 30, 70, 600},
    Start{"a finished save", 4041, Define::MAX_LV, Define::MAX_SPELL_QUANTITY, 5'000'000},
};
constexpr std::array<Vector2Int, 4> screens{{{750, 1334}, {750, 1624}, {1000, 1334}, {1334, 750}}};
// Each jump is added to the clock as it stands, so jumps pile up over a sitting, and the negative
// ones take time backwards.
constexpr std::array clockJumps{ticksPerMinute,    16 * ticksPerMinute, 2 * ticksPerHour,  25 * ticksPerHour,
                                400 * ticksPerDay, -ticksPerMinute,     -25 * ticksPerHour};

// How many gestures pass, on average, between two of each upset.
constexpr int gesturesPerStall = 60;
constexpr int gesturesPerClockJump = 50;
constexpr int gesturesPerRestart = 500;
constexpr int gesturesPerWayHome = 300;
// Looked at only between gestures, so a sitting can run a little over, and the way home comes on
// top.
constexpr int framesPerSave = 15'000;
constexpr float longestStallSeconds = 2;

/// What leads towards home, in the order in which to try it. The first battle has no retreat.
constexpr auto waysHome = std::to_array<std::string_view>({"AdClose", "StorySkip", "OkCancelPopup/Ok", "Popups/Close",
                                                           "SkillDetail/Close", "ResultWin/Next", "ResultLose/Proceed",
                                                           "Retreat", "Skip", "CommandItem", "ToHome", "Title/Start"});
constexpr auto waysOut = std::to_array<std::string_view>({"ToQuest", "ToEnhance", "ToDeck", "ToGacha", "ToExchange"});
// The budget of one Strive: at 20 frames between taps, about 500 tries.
constexpr int framesToGetHome = 10'000;
constexpr int framesBetweenTaps = 20;

// Runs as the callback of StartOver. Skip tickets get half of their maximum whatever the stock
// says, which leaves room both to spend and to gain them. Cards and music are passed over in the
// loop; the cards come from CollectCards.
void Furnish(const Start& start)
{
    if (start.lastQuestId == 0)
        return;
    GameManager::Instance().PlayerInfo().ProceedTutorialProgress(TutorialProgress::PrologueRead);
    Shortcuts::ClearQuestsUpTo(start.lastQuestId);
    Shortcuts::SetLevels(start.level);
    Shortcuts::CollectCards(start.cardCount);
    for (const auto& item : MasterDataManager::Instance().ItemMaster()) {
        const bool isTicket = item.type == Define::SKIPTICKET_ITEM_TYPE && item.id == Define::SKIPTICKET_ITEM_ID;
        if (item.type != ItemType::Spellcard && item.type != ItemType::BGM)
            Shortcuts::Grant(item.type, item.id, isTicket ? Define::SKIPTICKET_MAX_QUANTITY / 2 : start.stock);
    }
}

class Monkey {
public:
    Monkey(uint64_t seed, Journal& journal) : random(seed), game(journal), hand(game, random) {}

    void Play(int64_t frames)
    {
        // The first draw picks where to begin and the turns go on from there: a draw of 6 gives
        // entry 2, then 3, then 0.
        for (size_t turn = random.Next() % starts.size(); game.Frame() < frames; ++turn) {
            Begin(starts[turn % starts.size()]);
            // The last sitting is cut short by the run's own limit: at frame 50'000 of 60'000 it
            // ends at 60'000, not at 65'000.
            for (const int64_t end = std::min(frames, game.Frame() + framesPerSave); game.Frame() < end;) {
                hand.Fidget();
                Upset();
            }
            GoHome();
            game.Note("restart from home");
            game.QuitSaved();
        }
        fmt::print("{} frames\n", game.Frame());
        game.coverage.Print();
    }

private:
    // Each call takes from the shared source whatever the outcome, so an added or dropped call
    // changes the random choices that follow for the same seed.
    bool OnceIn(int times) { return random.Range(0, times) == 0; }
    // The options must not be empty, as the remainder would divide by zero. The result refers into
    // them, so they must outlive its use; the callers pass tables that last as long as the
    // program.
    const auto& AnyOf(const auto& options) { return options[random.Next() % options.size()]; }

    void Begin(const Start& start)
    {
        Harness::PlayOptions& options = game.driver.options;
        options.language = OnceIn(2) ? "ja" : "en";
        options.screen = AnyOf(screens);
        // Noted before the game starts over, so that the journal names the save even if the start
        // itself fails.
        game.Note(
            fmt::format("start from {} ({}, {}x{})", start.name, options.language, options.screen.x, options.screen.y));
        game.StartOver([&] { Furnish(start); });
    }

    // The draws are independent, so one gesture can bring several upsets, in this order: a clock
    // jump may be followed at once by a restart.
    void Upset()
    {
        if (OnceIn(gesturesPerStall)) {
            game.Note("stall");
            game.Stall(random.Range(0.0f, longestStallSeconds));
        }
        if (OnceIn(gesturesPerClockJump)) {
            const Ticks jump = AnyOf(clockJumps);
            // Written in whole minutes with the sign kept: 25 hours back reads as -1500.
            game.Note(fmt::format("minutes {}", jump / ticksPerMinute));
            Clock::Set(Clock::Now() + jump);
        }
        if (OnceIn(gesturesPerRestart))
            Restart();
        if (OnceIn(gesturesPerWayHome)) {
            GoHome();
            LeaveHome();
        }
    }

    void Restart()
    {
        if (OnceIn(2)) {
            game.Note("restart");
            game.Quit();
        } else {
            game.Note("save and restart");
            // The upset can strike on any screen, so the state is saved here before QuitSaved.
            // Play calls QuitSaved without this, but only once home is reached.
            Shortcuts::Save();
            game.QuitSaved();
        }
    }

    // The button alone is not enough, since it may be in reach while a transition is still
    // running. LeaveHome tests the scene instead, so a popup opened over home does not count as
    // having left.
    bool IsHome() const { return !TransitionManager::IsOnTransition() && game.driver.Reach("ToQuest"); }

    /// Steps until the condition holds, meanwhile tapping `first` or else whatever leads towards home.
    void Strive(std::string_view goal, const std::function<bool()>& isDone, std::string_view first)
    {
        game.Note(fmt::format("try to {}", goal));
        // The goal is tested before the first tap, so nothing is tapped if it already holds.
        for (const int64_t limit = game.Frame() + framesToGetHome; !isDone(); game.Step(framesBetweenTaps)) {
            if (game.Frame() > limit)
                throw PlayFailure(
                    fmt::format("there is no way to {}; in reach: {}", goal, fmt::join(game.driver.Tappables(), "; ")));
            // At most one tap lands in a round, since any_of stops at the first path that answers.
            // While leaving home, this fallback also clears away a popup that covers the wanted
            // button. If nothing answers, the round just waits.
            if (first.empty() || !hand.TryTap(first))
                std::ranges::any_of(waysHome, [this](std::string_view path) { return hand.TryTap(path); });
        }
    }

    void GoHome()
    {
        Strive("reach home", [this] { return IsHome(); }, {});
    }

    /// A home whose buttons do not answer is no home.
    void LeaveHome()
    {
        // The way out is drawn once and kept for all the tries of this call.
        Strive(
            "leave home", [] { return !SequenceManager::Instance().IsInHomeScene(); }, AnyOf(waysOut));
    }

    // Members are built in the order of declaration, and the hand is given both the game and the
    // random source, so it must stay last.
    RandomSource random;
    AuditedGame game;
    Hand hand;
};

} // namespace

int RunMonkey(Arguments arguments)
{
    std::map<std::string_view, int64_t> options{{"--seed", 1}, {"--frames", 60'000}};
    for (size_t i = 0; i < arguments.size(); i += 2) {
        // Options come in pairs. A last name without a value gives no number here and is refused
        // like an unknown name; a repeated option keeps its last value.
        const auto value = i + 1 < arguments.size() ? ParseNumber<int64_t>(arguments[i + 1]) : std::nullopt;
        if (!value || !options.contains(arguments[i]))
            throw PlayFailure("the options are --seed N and --frames N");
        options[arguments[i]] = *value;
    }
    const int64_t seed = options["--seed"];
    const int64_t frames = options["--frames"];
    if (RunWatched([=](Journal& journal) { Monkey(static_cast<uint64_t>(seed), journal).Play(frames); }))
        return 0;
    // The seed is printed as it was given, not as the unsigned number it is cast to, so a negative
    // seed can be typed again and gives the same run.
    throw PlayFailure(fmt::format("failed; to see it again: playtest monkey --seed {} --frames {}", seed, frames));
}

} // namespace Playtest
