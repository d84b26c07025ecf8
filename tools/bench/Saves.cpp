/*
 * Times what a save costs the calling thread in a game filled from the master tables. Each round
 * changes the state, requests a save, waits for the jobs to go idle and then runs their
 * completions. Request and completions are added up; the wait between them is left out.
 */
#include "bench/Figures.h"
#include "content/master/MasterDataManager.h"
#include "core/state/GameManager.h"
#include "harness/SteppedEngine.h"
#include "platform/system/Jobs.h"

namespace Bench {
namespace {

using namespace Sorvanta;

constexpr int saveCount = 100;
/// Only the slowest twentieth of the saves takes longer than the figure.
constexpr int reportedRank = saveCount * 95 / 100;

/// Gives the player everything that the tables hold, and a full card inventory.
void FinishTheGame(GameManager& game)
{
    const MasterDataManager& tables = MasterDataManager::Instance();
    game.AddBattleChara(Define::JOIN_BATTLECHARA1_CHARAID, Define::JOIN_BATTLECHARA1_DECKNO);
    // The first owned card is copied until the inventory is full, so the list must not be empty,
    // which the caller checks first.
    while (!game.IsSpellCountMax())
        game.AddSpell(game.OwnedSpellList().front().spellId, 0);
    for (const auto& item : tables.ItemMaster())
        game.AddItem({item.type, item.id}, Define::MAX_ITEM_QUANTITY);
    for (const auto& quest : tables.QuestMaster()) {
        game.AddQuestProgressData(quest.id, tables.GetQuestAreaIdFromQuestId(quest.id), true, true);
        game.AddScenarioReadData(quest.storyId);
    }
    for (const auto& achievement : tables.AchievementMaster())
        game.SetAchievementAchieved(achievement.id);
    for (const auto& offer : tables.ExchangeMaster())
        game.AddExchangedCountData(offer.id, 1);
}

} // namespace

bool MeasureSaves()
{
    const Harness::SteppedEngine engine;
    GameManager& game = GameManager::Instance();
    if (game.OwnedSpellList().empty())
        return false;
    FinishTheGame(game);

    std::vector<double> seconds;
    for (int i = 0; i < saveCount; ++i) {
        game.IncrementAccumulateCount(AccumulateInfoType::QuestTry, 0);
        game.UpdateOwnedSpellData(game.OwnedSpellList().back().id, i % 2);
        const double request = Seconds([&] { game.SaveData(); });
        Jobs::WaitUntilIdle();
        seconds.push_back(request + Seconds(Jobs::RunCompletions));
    }
    std::ranges::sort(seconds);
    // With 100 saves the rank is 95, so index 94 is reported and five values lie at or above it.
    Report("save_main_thread_ms", seconds[reportedRank - 1] * 1000);
    // A logged error fails the group, though its figure is printed by then.
    return engine.log.Errors().empty();
}

} // namespace Bench
