/*
 * Checks the balance of the campaign by playing it. Several new saves go through the Easy story,
 * one per seed, and their quest logs are kept. The judges then run trial battles, some with the
 * parties recorded in those logs and some with a fully grown one, and hand their claims to a
 * shared `Verdict`. One failed claim fails the run, but the remaining judges still report.
 */
#include "battle/rules/BattleSettlement.h"
#include "content/master/MasterDataManager.h"
#include "platform/base/Strings.h"
#include "playtest/Commands.h"
#include "playtest/campaign/Player.h"
#include "playtest/campaign/Tactics.h"

namespace Playtest {
namespace {

using namespace Sorvanta;

constexpr int defaultSaveCount = 10;
constexpr int trialBattles = 100;
// Out of `trialBattles`, that is 99 of 100.
constexpr int leastTutorialWins = 99;
/// How many more of the trial battles a sensible choice must win than auto does.
constexpr int leastLeadOverAuto = 25;
constexpr int triesPerMission = 20;

const BattleSimulation onAuto{};
const BattleSimulation byHand{.choose = ChooseSensibly};

/// Prints each claim about the campaign and remembers whether all held.
struct Verdict {
    void Expect(bool holds, const std::string& claim)
    {
        fmt::print("{}  {}\n", holds ? "ok  " : "FAIL", claim);
        // Once false it stays false, whatever later claims say.
        isSound &= holds;
    }

    bool isSound = true;
};

using Playthrough = std::vector<QuestLog>;

const Excel::QuestMaster::Param& QuestRow(int questId)
{
    return *MasterDataManager::Instance().GetQuestById(questId);
}

/// The last quest of the last story area of that difficulty.
int LastQuestId(DifficultyType difficulty)
{
    // The last matching row of the table wins; 0 when the difficulty has no story area.
    int questId = 0;
    for (const auto& area : MasterDataManager::Instance().QuestManageMaster()) {
        if (area.questType == QuestType::Story && area.difficulty == difficulty)
            questId = QuestAreaData(area.id).LastQuestId();
    }
    return questId;
}

void Print(const Playthrough& logs)
{
    fmt::print("quest  attempts  replays  turns  cards  levels\n");
    for (const QuestLog& log : logs) {
        std::string levels;
        // Three places per level, so three characters fill the nine-wide column below.
        for (const OwnedBattleCharaData& chara : log.party.charas)
            levels += fmt::format("{:>3}", chara.lv);
        fmt::print("{:>5}  {:>8}  {:>7}  {:>5}  {:>5} {:<9}  {}{}\n", log.questId, log.attempts, log.replays, log.turns,
                   log.party.cards.size(), levels, QuestRow(log.questId).name, log.isCleared ? "" : "  (dead end)");
    }
    fmt::print("\n");
}

void JudgeStory(Verdict& verdict, const std::vector<Playthrough>& saves)
{
    int finished = 0;
    int losses = 0;
    int mostReplays = 0;
    for (const Playthrough& logs : saves) {
        // The last log must be both cleared and for the final Easy quest, so a save that stopped
        // early does not count.
        finished += !logs.empty() && logs.back().isCleared && logs.back().questId == LastQuestId(DifficultyType::Easy);
        for (const QuestLog& log : logs) {
            // A cleared quest with 3 attempts adds 2 losses, a dead end with 3 adds all 3. Replays
            // of the previous quest are not counted as attempts.
            losses += log.attempts - log.isCleared;
            mostReplays = std::max(mostReplays, log.replays);
        }
    }
    verdict.Expect(
        finished == std::ssize(saves),
        fmt::format("{} of {} new saves reach the Easy ending, with {} losses in all; no quest took more than "
                    "{} replays",
                    finished, saves.size(), losses, mostReplays));
}

void JudgeTutorial(Verdict& verdict)
{
    constexpr int rounds = 10;
    // Ten rounds of 100 battles, of which 990 must be won. The larger sample makes a rate this
    // close to certain easier to judge.
    const int wins = Party::OfPlayer().WinsOutOf(rounds * trialBattles, Define::TUTORIAL_QUEST_ID, onAuto);
    verdict.Expect(wins >= rounds * leastTutorialWins,
                   fmt::format("the tutorial is won on auto {} times in {}", wins, rounds * trialBattles));
}

/// Each boss is fought again by the parties that met it, so that both ways of choosing have the same decks and levels.
void JudgeBosses(Verdict& verdict, const std::vector<Playthrough>& saves)
{
    // The pointers lead into `saves`, which must stay unchanged while this map is in use. A boss
    // that no save has met gets no entry and so no claim.
    std::map<int, std::vector<const Party*>> partiesByBoss;
    for (const QuestLog& log : saves | std::views::join) {
        if (QuestRow(log.questId).bossFlag == 1)
            partiesByBoss[log.questId].push_back(&log.party);
    }
    for (const auto& [questId, parties] : partiesByBoss) {
        int autoWins = 0;
        int sensibleWins = 0;
        for (int battle = 0; battle < trialBattles; ++battle) {
            // The parties take turns: with 8 of them, the first four fight 13 of the 100 battles
            // and the others 12. Both ways of choosing use the same party in the same round.
            const Party& party = *parties[battle % parties.size()];
            autoWins += party.Wins(questId, onAuto);
            sensibleWins += party.Wins(questId, byHand);
        }
        // If auto wins 40 of 100, the sensible choice needs 65. Beyond 75 wins for auto the claim
        // cannot hold.
        verdict.Expect(sensibleWins >= autoWins + leastLeadOverAuto,
                       fmt::format("boss quest {}: a sensible choice wins {} of {}, auto {}", questId, sensibleWins,
                                   trialBattles, autoWins));
    }
}

bool CanMeet(const Party& party, int questId, const QuestMissionData& mission)
{
    for (int i = 0; i < triesPerMission; ++i) {
        // The mission is checked against the battle model as `Wins` left it, so no other battle
        // may come between the two calls. A lost battle is not checked at all.
        if (party.Wins(questId, byHand) && CheckQuestMissionCleared(BattleModel::Instance(), mission))
            return true;
    }
    return false;
}

void JudgeMissions(Verdict& verdict)
{
    Party party = Party::FullyGrown();
    int missions = 0;
    int met = 0;
    for (const auto& row : MasterDataManager::Instance().QuestMaster()) {
        // Decks are dealt anew for each quest, because the worth of a card depends on the enemies
        // there.
        party.BuildDecksFor(row.id);
        const QuestData quest(row.id);
        for (const QuestMissionData& mission : {quest.mission1, quest.mission2}) {
            ++missions;
            if (CanMeet(party, row.id, mission))
                ++met;
            else
                fmt::print("      quest {}: {} was never met\n", row.id, mission.MissionName());
        }
    }
    // Missions that were not met are listed above one by one, but together they make a single
    // claim.
    verdict.Expect(met == missions, fmt::format("a fully grown party meets {} of the {} missions", met, missions));
}

void JudgeLastQuest(Verdict& verdict)
{
    const int questId = LastQuestId(DifficultyType::Lunatic);
    Party party = Party::FullyGrown();
    party.BuildDecksFor(questId);
    const int grownWins = party.WinsOutOf(trialBattles, questId, byHand);
    // At least half: 50 of 100 passes, 49 does not.
    verdict.Expect(2 * grownWins >= trialBattles,
                   fmt::format("a fully grown party clears quest {} {} times in {}", questId, grownWins, trialBattles));

    for (OwnedBattleCharaData& chara : party.charas) {
        // Rebuilding the record from its id and place drops revivals and sorcery; the level is
        // then set again. The cards stay bound as dealt above, so growth is the one difference
        // between the two trials.
        chara = {chara.id, chara.numberInDeck};
        chara.lv = Define::MAX_LV;
    }
    const int ungrownWins = party.WinsOutOf(trialBattles, questId, byHand);
    verdict.Expect(ungrownWins == 0, fmt::format("with the same cards at level {}, but no revival or sorcery, {} times",
                                                 Define::MAX_LV, ungrownWins));
}

} // namespace

int Campaign(Arguments arguments)
{
    // A word that is no number becomes 0 and is turned away below with exit code 2, which keeps
    // wrong usage apart from a failed claim's 1.
    const int saveCount = arguments.empty() ? defaultSaveCount : ParseNumber<int>(arguments.front()).value_or(0);
    if (saveCount < 1 || arguments.size() > 1) {
        fmt::print(stderr, "playtest campaign takes the number of new saves to play.\n");
        return 2;
    }
    std::vector<Playthrough> saves;
    for (int seed = 1; seed <= saveCount; ++seed)
        saves.push_back(Player(seed).PlayEasyStory());

    const Harness::SteppedEngine engine;
    // Prefers the first save that ended on an uncleared quest, as it shows where the story blocks.
    // There is at least one save by now, so `front()` is valid.
    const auto stuck =
        std::ranges::find_if(saves, [](const auto& logs) { return !logs.empty() && !logs.back().isCleared; });
    Print(stuck == saves.end() ? saves.front() : *stuck);

    Verdict verdict;
    JudgeStory(verdict, saves);
    JudgeTutorial(verdict);
    JudgeBosses(verdict, saves);
    JudgeMissions(verdict);
    JudgeLastQuest(verdict);
    return verdict.isSound ? 0 : 1;
}

} // namespace Playtest
