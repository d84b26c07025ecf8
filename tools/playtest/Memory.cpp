#include "battle/rules/BattleModel.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/state/GameManager.h"
#include "driver/Shortcuts.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Scenes.h"
#include "playtest/Commands.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace Playtest {

using namespace Sorvanta;
using Harness::PlayDriver;
namespace Shortcuts = Harness::Shortcuts;

namespace {

/// One round: every field, ordinary enemies and bosses, and at its end a battle that is lost.
constexpr std::array questIds{10, 15, 30, 35, 340};
constexpr int partyLevel = 80;
constexpr int usualBattleCount = 50;
/// Caches fill in the first half of the rounds, as each card's effect and glyph is first seen, and as the software
/// renderer compiles a variant of its pipeline for each new combination of state; the second half must stay flat.
constexpr int leastRounds = 4;
constexpr double mostGrowthMegabytes = 2;
constexpr int framesBetweenDrawings = 120;
constexpr int longestBattleFrames = 60'000;
constexpr double megabyte = 1 << 20;

struct Reading {
    double heapMegabytes = 0;
    double residentMegabytes = 0;
    size_t objects = 0;
};

Reading Read()
{
    const struct mallinfo2 heap = mallinfo2();
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte,
            static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / megabyte, Scenes::Root().Descendants().size()};
}

void Draw(PlayDriver& game)
{
    game.Engine().engine.Step(Harness::SteppedEngine::frameSeconds, [] { Renderer::Instance().DrawFrame(); });
}

void Fight(PlayDriver& game, int questId)
{
    Shortcuts::EnterBattle(game, questId);
    // The switch remembers its state from the last battle.
    if (!BattleModel::Instance().IsAutoBattleMode())
        game.Tap("Auto");
    for (int frame = 0; !game.Reach("ToQuest"); frame += framesBetweenDrawings) {
        if (frame > longestBattleFrames)
            throw Harness::PlayFailure(
                fmt::format("quest {} does not end; in reach: {}", questId, fmt::join(game.Tappables(), "; ")));
        for (const std::string_view path :
             {"ResultWin/Next", "ResultLose/Proceed", "StorySkip", "AdClose", "Popups/Close"})
            std::ignore = game.TryTap(path);
        game.Step(framesBetweenDrawings - 1);
        Draw(game);
    }
    game.StepSeconds(5);
    Draw(game);
}

/// The curtain between scenes shows a character picked at random, and the loaders keep every picture that they have
/// loaded until the game ends: each playable and support character, of 3 to 9 pictures, one more every few battles.
/// Loading them all first keeps that filling out of the measure, which is then left with what battles themselves hold
/// on to.
void LoadEveryCurtainPortrait(PlayDriver& game)
{
    std::vector<int> battleCharaIds;
    std::vector<int> supportCharaIds;
    for (const TransitionChara& chara : GameManager::Instance().GetCharaIdsForTransition())
        (chara.isBattleChara ? battleCharaIds : supportCharaIds).push_back(chara.charaId);
    ResourceLoadManager& loaders = ResourceLoadManager::Instance();
    int loading = 2;
    const auto arrived = [&loading] { --loading; };
    const Subscription battleCharas =
        loaders.menuCharaSpriteLoader.LoadResourceListAsObservable(battleCharaIds).Subscribe(arrived);
    const Subscription supportCharas =
        loaders.supportCharaLoader.LoadResourceListAsObservable(supportCharaIds).Subscribe(arrived);
    game.WaitUntil([&loading] { return loading == 0; }, "every portrait of the curtain");
}

} // namespace

int MeasureMemory(Arguments arguments)
{
    const int battleCount = arguments.empty() ? usualBattleCount : ParseNumber<int>(arguments[0]).value_or(0);
    if (battleCount < leastRounds * std::ssize(questIds) || battleCount % std::ssize(questIds) != 0)
        throw Harness::PlayFailure(
            fmt::format("it takes at least {} whole rounds of {} battles", leastRounds, questIds.size()));

    PlayDriver game;
    Shortcuts::EnterHome(game);
    GameManager::Instance().PlayerInfo().ProceedTutorialProgress(TutorialProgress::BattleHelpShown);
    Shortcuts::ClearQuestsUpTo(questIds.back());
    Shortcuts::SetLevels(partyLevel);
    LoadEveryCurtainPortrait(game);

    fmt::print("battles  heap MB  resident MB  objects\n");
    std::vector<Reading> readings;
    while (std::ssize(readings) * std::ssize(questIds) < battleCount) {
        for (const int questId : questIds)
            Fight(game, questId);
        const Reading& now = readings.emplace_back(Read());
        fmt::print("{:7}  {:7.2f}  {:11.1f}  {:7}\n", readings.size() * questIds.size(), now.heapMegabytes,
                   now.residentMegabytes, now.objects);
        std::fflush(stdout);
    }

    const Reading& warm = readings[readings.size() / 2 - 1];
    const Reading& last = readings.back();
    const double heapGrowth = last.heapMegabytes - warm.heapMegabytes;
    const double residentGrowth = last.residentMegabytes - warm.residentMegabytes;
    fmt::print("heap_growth_mb {:.2f}\nresident_growth_mb {:.2f}\n", heapGrowth, residentGrowth);
    return heapGrowth <= mostGrowthMegabytes && residentGrowth <= mostGrowthMegabytes && last.objects <= warm.objects &&
                   game.Engine().log.Errors().empty()
               ? 0
               : 1;
}

} // namespace Playtest
