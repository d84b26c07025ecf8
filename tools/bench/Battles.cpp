#include "battle/rules/BattleSimulation.h"
#include "bench/Figures.h"
#include "content/master/MasterDataManager.h"
#include "core/state/OwnedBattleCharaData.h"
#include "platform/base/Log.h"
#include "platform/system/Random.h"

namespace Bench {
namespace {

using namespace Sorvanta;

constexpr int waveCount = 3;
constexpr int battlesPerRound = 2000;
constexpr int rounds = 10;

/// The three heroes with the cards that they bring.
struct Party {
    Party()
    {
        for (int id = 1; id <= Define::CHARA_DECK_COUNT; ++id) {
            members.emplace_back(id, id);
            for (const auto& row : MasterDataManager::Instance().GetCharaInitialSpells(id))
                cards.emplace_back(row.spellId, id);
        }
    }

    BattleOutcome Fight() const
    {
        return BattleModel::Instance().Initialize(members, cards) ? BattleSimulation{}.Play()
                                                                  : BattleOutcome::Undecided;
    }

    /// Raises the levels until the quest is won ten times running, so that the battles are whole and not walkovers.
    bool TrainToWin()
    {
        for (int wins = 0; wins < 10;) {
            if (Fight() == BattleOutcome::Win) {
                ++wins;
                continue;
            }
            if (members.front().IsMaxLv())
                return false;
            wins = 0;
            std::ranges::for_each(members, &OwnedBattleCharaData::LevelUp);
        }
        return true;
    }

    std::vector<OwnedBattleCharaData> members;
    std::vector<OwnedSpellData> cards;
};

int FirstThreeWaveQuest()
{
    for (const auto& quest : MasterDataManager::Instance().QuestMaster()) {
        if (QuestData(quest.id).enemyWaveIdList.size() == waveCount)
            return quest.id;
    }
    return 0;
}

} // namespace

bool MeasureBattles()
{
    Party party;
    Random::Global().Seed(1);
    Random::Shuffler().Seed(2);
    BattleModel& model = BattleModel::Instance();
    model.SetQuestInfo(FirstThreeWaveQuest());
    if (!party.TrainToWin()) {
        Log::Error("bench: the tables hold no three-wave quest that the heroes can win");
        return false;
    }

    // Only a won battle has fought all three waves, so only won battles count. The best round is the one that other
    // work on the machine disturbed least.
    double best = 0;
    int turns = 0;
    int wins = 0;
    for (int round = 0; round < rounds; ++round) {
        int roundWins = 0;
        const double seconds = Seconds([&] {
            for (int battle = 0; battle < battlesPerRound; ++battle) {
                roundWins += party.Fight() == BattleOutcome::Win;
                turns += model.TotalTurn();
            }
        });
        best = std::max(best, roundWins / seconds);
        wins += roundWins;
    }
    Report("battles_per_second", std::floor(best));
    Report("won_share", static_cast<double>(wins) / (rounds * battlesPerRound));
    Report("turns_per_battle", static_cast<double>(turns) / (rounds * battlesPerRound));
    return true;
}

} // namespace Bench
