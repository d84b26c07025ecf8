/*
 * Plays the Easy story as a simulated player would, through the game's own state and menus. For
 * each open quest it spends what it has, edits the decks and fights, and after repeated losses
 * replays the previous quest before trying again. Every quest leaves a log, and the first one
 * given up ends the run. The seed feeds the waits, which move the clock that the game's rolls
 * depend on.
 */
#include "playtest/campaign/Player.h"

#include "battle/rules/BattleSettlement.h"
#include "content/master/MasterDataManager.h"
#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"
#include "outgame/exchange/ExchangeShop.h"
#include "outgame/gacha/GachaLogicExecutor.h"
#include "outgame/growth/GrowthSteps.h"
#include "outgame/menu/AchievementClaim.h"
#include "platform/system/Random.h"
#include "playtest/campaign/Tactics.h"

namespace Playtest {
namespace {

using namespace Sorvanta;

// The game seeds its rolls from the clock, which moves only as the player takes time.
constexpr float secondsPerTurn = 15;
constexpr float secondsPerMenu = 10;
// A replay follows the 2nd loss, the 4th and so on, so a quest is given up after 2 * (`maxReplays`
// + 1) losses.
constexpr int lossesBeforeReplay = 2;

/// The first open quest of the Easy story that is not cleared; 0 when there is none.
int NextQuestId()
{
    const GameManager& game = GameManager::Instance();
    for (const QuestAreaData& area : game.GetUnlockedQuestAreas(QuestType::Story, DifficultyType::Easy)) {
        for (const QuestData& quest : game.GetUnlockedQuests(area.Master()->id)) {
            if (!quest.IsCleared())
                return quest.Id();
        }
    }
    return 0;
}

void ClaimAchievements()
{
    for (const AchievementData& achievement : AchievementManager::Instance().ValidAchievements())
        ClaimAchievementReward(achievement);
}

/// Saves up for the first group's biggest draw.
bool DrawGacha()
{
    const GachaGroupData group(MasterDataManager::Instance().GachaGroupMaster().begin()->id);
    // An empty result means that nothing was drawn, which ends the loop in `Spend`. Smaller draws
    // are not tried instead.
    return !BuyGacha(group, *std::ranges::max_element(group.gachaList, {}, &GachaData::GachaCount)).empty();
}

void TradeForNewCards()
{
    ExchangeShop::CheckOffers(false);
    for (int groupId : ExchangeShop::GroupIds()) {
        for (const ExchangeData& offer : ExchangeShop::Offers(groupId)) {
            // Ownership is asked for at each offer, and a card is taken once at most per offer.
            if (const ItemData goods = offer.DestItemData(); goods.IsSpellcardItem() && !goods.OwnedSpellData())
                ExchangeShop::TakeOffer(offer, 1);
        }
    }
}

/// Raises the lowest character that can be raised.
bool LevelUpSomebody()
{
    // A copy, so that sorting leaves the game's own list in order.
    std::vector<OwnedBattleCharaData> charas = GameManager::Instance().OwnedBattleCharaList();
    std::ranges::stable_sort(charas, {}, &OwnedBattleCharaData::lv);
    // Stops at the first success, one level per call: levels 5, 3 and 4 are tried as 3, 4, 5. The
    // caller repeats this, and the sort is made afresh each time.
    return std::ranges::any_of(charas, [](const OwnedBattleCharaData& chara) { return LevelUp(chara.id); });
}

void EditDecksFor(int questId)
{
    Party party = Party::OfPlayer();
    party.BuildDecksFor(questId);
    // The party is a copy, so the result must be written back. Cards with id 0 are written too,
    // which takes them out of the decks that held them.
    for (const OwnedSpellData& card : party.cards)
        GameManager::Instance().UpdateOwnedSpellData(card.id, card.charaId);
}

} // namespace

Player::Player(uint64_t seed)
{
    // Must come before `Wait`, which draws from this shuffler.
    Random::Shuffler().Seed(seed);
    Wait(secondsPerMenu);
}

std::vector<QuestLog> Player::PlayEasyStory()
{
    std::vector<QuestLog> logs;
    // The first quest has no predecessor and is replayed itself.
    for (int questId = NextQuestId(); questId != 0 && (logs.empty() || logs.back().isCleared); questId = NextQuestId())
        logs.push_back(Clear(questId, logs.empty() ? questId : logs.back().questId));
    return logs;
}

QuestLog Player::Clear(int questId, int previousQuestId)
{
    const bool isBoss = QuestData(questId).Master()->bossFlag == 1;
    const BattleSimulation byHand{.choose = ChooseSensibly};
    QuestLog log;
    log.questId = questId;
    for (;;) {
        Spend();
        EditDecksFor(questId);
        // Like most people, it tries an ordinary quest on auto first.
        log.isCleared = Fight(questId, isBoss || log.attempts > 0 ? byHand : BattleSimulation{});
        // Overwritten on each attempt, so the log ends with the party and turns of the last one.
        // The turns must be read before a replay uses the same battle model.
        log.party = Party::OfPlayer();
        log.turns = BattleModel::Instance().TotalTurn();
        ++log.attempts;
        if (log.isCleared)
            return log;
        if (log.attempts % lossesBeforeReplay == 0) {
            if (log.replays == maxReplays)
                return log;
            // The outcome is ignored; anything gained is spent at the top of the loop. The decks
            // remain those dealt for `questId`.
            Fight(previousQuestId, byHand);
            ++log.replays;
        }
    }
}

bool Player::Fight(int questId, const BattleSimulation& simulation)
{
    BattleModel& model = BattleModel::Instance();
    model.Release();
    model.SetQuestInfo(questId, GameManager::Instance().FindQuestProgress(questId));
    // Seeded anew for each battle, so that the time passed since the last one can change the
    // rolls.
    Define::InitRandomSeed();
    if (const Status ready = model.Initialize(); !ready) {
        Log::Error("Quest {} cannot be fought: {}", questId, ready.Reason());
        // Nothing is settled and no time passes, but `Clear` counts it as a loss.
        return false;
    }
    const bool isWin = simulation.Play() == BattleOutcome::Win;
    // Settled after a defeat as well as after a win.
    SettleBattle(isWin);
    Wait(secondsPerTurn * static_cast<float>(model.TotalTurn()));
    return isWin;
}

void Player::Spend()
{
    ClaimAchievements();
    // Each draw is followed by a wait, so the next one happens at another time on the clock.
    while (DrawGacha())
        Wait(secondsPerMenu);
    TradeForNewCards();
    while (LevelUpSomebody()) {
    }
    Wait(secondsPerMenu);
}

void Player::Wait(float seconds)
{
    // The random part differs by seed, so saves drift apart even when they make the same choices.
    engine.engine.Step(seconds + Random::Shuffler().Value());
}

} // namespace Playtest
