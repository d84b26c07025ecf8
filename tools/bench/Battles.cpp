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

    // The best round is the one that other work on the machine disturbed least.
    double best = std::numeric_limits<double>::max();
    int turns = 0;
    for (int round = 0; round < rounds; ++round) {
        best = std::min(best, Seconds([&] {
                            for (int battle = 0; battle < battlesPerRound; ++battle) {
                                party.Fight();
                                turns += model.TotalTurn();
                            }
                        }));
    }
    Report("battles_per_second", std::floor(battlesPerRound / best));
    Report("turns_per_battle", static_cast<double>(turns) / (rounds * battlesPerRound));
    return true;
}

} // namespace Bench
