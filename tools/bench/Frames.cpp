#include "battle/rules/BattleMessages.h"
#include "battle/rules/BattleModel.h"
#include "bench/Figures.h"
#include "bench/TimedPlay.h"
#include "core/define/Define.h"
#include "driver/Shortcuts.h"
#include "platform/base/Singletons.h"
#include "platform/streams/MessageBroker.h"

namespace Bench {
namespace {

using namespace Sorvanta;
namespace Shortcuts = Harness::Shortcuts;

/// Its first wave is three enemies, and by then three heroes are in the party.
constexpr int busiestQuestId = 19;
constexpr int partyLevel = 24;
/// Long enough for every animation of arriving to end.
constexpr int settleFrames = 40;
constexpr int idleFrames = 60;
/// A little longer than buttons ignore a second tap for.
constexpr int throttleFrames = 32;
/// Long enough for a popup to have opened.
constexpr int popupFrames = 20;
constexpr int longestTurnFrames = 3000;
/// How often the busiest battle is played. On the Intel Xeon machine in docs/performance.md, the slowest hundredth of
/// the runs of a plain loop takes about three times its median; a frame is rarely caught in such a moment in both
/// plays.
constexpr size_t battlePlays = 2;

bool IsGroupSpell(const BattleLogicSpellData& card)
{
    return card.IsAttackSpell() && card.EffectQuantity() >= Define::CHARA_DECK_COUNT;
}

/// Deals each hero's hand again until it opens with a spell on every enemy, and gives them the MP for it.
bool DealGroupSpells()
{
    constexpr int mostDeals = 200;
    for (BattleLogicCharaData& hero : BattleModel::Instance().CharaDataList()) {
        for (int deal = 0; !IsGroupSpell(hero.DealedSpellCardList()[0]); ++deal) {
            if (deal == mostDeals)
                return false;
            hero.Respell(true);
            hero.DealSpellcard();
        }
        hero.mp = std::max(hero.mp, hero.DealedSpellCardList()[0].MpCost());
    }
    MessageBroker::Publish(BattleUIUpdateMessage());
    return true;
}

/// The heap allocations of each frame while nothing moves.
double IdleAllocations(TimedPlay& play)
{
    play.Frames(settleFrames);
    const long before = Allocations();
    play.Frames(idleFrames);
    return static_cast<double>(Allocations() - before) / idleFrames;
}

/// Home is at rest once the speech balloon has come out with its first line. Each line after it brings text to lay out
/// and perhaps letters not drawn before, and that is no longer rest.
void AwaitFirstLine(TimedPlay& play)
{
    const std::string before = play.game.TextOf("Speech/Words");
    if (!play.WaitUntil([&] { return play.game.TextOf("Speech/Words") != before; }))
        throw Harness::PlayFailure("home says nothing");
}

/// The least cost of each frame over plays of one battle that are the same frame for frame. A moment in which the
/// machine slows falls on different frames in each play, and so counts only where it fell in every one. Nothing when
/// the plays differ.
std::optional<std::vector<FrameCost>> LeastOfEachFrame(const std::vector<std::vector<FrameCost>>& plays)
{
    std::vector<FrameCost> least = plays.front();
    for (const std::vector<FrameCost>& play : plays) {
        if (play.size() != least.size()) {
            fmt::print(stderr, "bench: one play of the battle took {} frames and another {}\n", least.size(),
                       play.size());
            return std::nullopt;
        }
        for (size_t frame = 0; frame < play.size(); ++frame) {
            if (play[frame].drawCalls != least[frame].drawCalls) {
                fmt::print(stderr, "bench: the plays of the battle draw differently in frame {}\n", frame);
                return std::nullopt;
            }
            least[frame].whole = std::min(least[frame].whole, play[frame].whole);
            least[frame].game = std::min(least[frame].game, play[frame].game);
        }
    }
    return least;
}

double Percentile(std::vector<double> values, int percent)
{
    std::ranges::sort(values);
    const size_t rank = (values.size() * percent + 99) / 100;
    return values[std::max<size_t>(rank, 1) - 1];
}

/// From the battle's first frame to the command ring of its second turn, in which all three heroes cast on every enemy.
bool PlayBusiestBattle(TimedPlay& play, double& ringAllocations)
{
    Harness::PlayDriver& game = play.game;
    Shortcuts::SkipPrologue(game);
    Shortcuts::ClearQuestsUpTo(busiestQuestId - 1);
    Shortcuts::SetLevels(partyLevel);
    Shortcuts::EnterBattle(game, busiestQuestId);
    // The first battle explains itself in a popup over the command ring.
    int ringFrames = 0;
    play.WaitUntil([&] {
        ringFrames = game.Reach("CommandItem[0]") ? ringFrames + 1 : 0;
        return ringFrames > settleFrames || game.Reach("HelpPopup/Close");
    });
    if (game.Reach("HelpPopup/Close"))
        play.Tap("HelpPopup/Close");
    play.WaitFor("CommandItem[0]");
    ringAllocations = IdleAllocations(play);
    if (!DealGroupSpells())
        return false;
    for (int hero = 0; hero < Define::CHARA_DECK_COUNT; ++hero) {
        play.Tap("CommandItem[0]");
        play.Frames(throttleFrames);
    }
    const auto isRingShown = [&] { return static_cast<bool>(game.Reach("CommandItem[0]")); };
    return play.WaitUntil([&] { return !isRingShown(); }) &&
           play.WaitUntil([&] { return isRingShown() || game.IsShown("ResultWin"); }, longestTurnFrames);
}

/// The longest frame, without the driver, while each popup of home and of its menu opens, and while a full card list
/// scrolls from top to bottom.
double WorstHitch(TimedPlay& play)
{
    double worst = 0;
    const auto measure = [&](const auto& work) {
        play.costs.clear();
        work();
        for (const FrameCost& cost : play.costs)
            worst = std::max(worst, cost.game);
    };
    const auto open = [&](std::string_view button) {
        measure([&] {
            play.Tap(button);
            play.Frames(popupFrames);
        });
    };
    open("Achievements");
    play.Leave();
    open("Menu");
    for (const std::string_view tile : {"Sound", "Graphics", "Quests", "Spells", "Music", "Help", "Backup"}) {
        open(fmt::format("MenuPopup/Tiles/{}", tile));
        play.Leave();
    }
    play.Leave();

    Shortcuts::CollectCards(Define::MAX_SPELL_QUANTITY);
    play.game.Tap("ToDeck");
    play.game.Tap("Slot1/ChangeSpell");
    measure([&] { play.ScrollToEnd("Row[0]"); });
    return worst;
}

/// After the first play of the battle: its peak memory, home and the command ring at rest, and the hitches.
bool MeasureAfterBattle(TimedPlay& play, double ringAllocations)
{
    const double battlePeak = PeakMegabytes();
    const auto bare = RunBareProgram();
    if (!bare)
        return false;
    Report("extra_rss_mb", battlePeak - bare->peakMegabytes);

    Shortcuts::EnterHome(play.game);
    AwaitFirstLine(play);
    const double homeAllocations = IdleAllocations(play);
    Report("idle_allocations", std::max(homeAllocations, ringAllocations));
    Report("worst_hitch_ms", WorstHitch(play) * 1000);
    return play.game.Engine().log.Errors().empty();
}

} // namespace

bool MeasureFrames()
{
    std::vector<std::vector<FrameCost>> plays;
    {
        TimedPlay play;
        double ringAllocations = 0;
        if (!PlayBusiestBattle(play, ringAllocations))
            return false;
        plays.push_back(play.costs);
        if (!MeasureAfterBattle(play, ringAllocations))
            return false;
    }
    while (plays.size() < battlePlays) {
        Platform::Singletons::Reset();
        TimedPlay play;
        double ringAllocations = 0;
        if (!PlayBusiestBattle(play, ringAllocations) || !play.game.Engine().log.Errors().empty())
            return false;
        plays.push_back(std::move(play.costs));
    }
    const auto least = LeastOfEachFrame(plays);
    if (!least)
        return false;
    std::vector<double> whole;
    std::vector<double> game;
    int drawCalls = 0;
    for (const FrameCost& cost : *least) {
        whole.push_back(cost.whole);
        game.push_back(cost.game);
        drawCalls = std::max(drawCalls, cost.drawCalls);
    }
    Report("frame_cpu_p99_ms", Percentile(game, 99) * 1000);
    Report("frame_p95_ms", Percentile(whole, 95) * 1000);
    Report("battle_draw_calls", drawCalls);
    return true;
}

} // namespace Bench
