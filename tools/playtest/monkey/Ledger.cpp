/*
 * Compares the saved state before and after a frame and checks that every change in stock is
 * explained by something the player did. Books first sums the real change per item. It then infers
 * the transactions from other marks in the state, such as counters, levels and timers, and each
 * one widens or shifts the range allowed for its items. Audit fails if a change lies outside its
 * range. Open must come before the first Audit, and again after a restart, because each audit
 * starts from the snapshot that the last one left.
 */
#include "playtest/monkey/Ledger.h"

#include "battle/rules/BattleModel.h"
#include "content/master/MasterDataManager.h"
#include "content/records/AchievementData.h"
#include "content/records/ExchangeData.h"
#include "content/records/GachaData.h"
#include "core/scenes/SequenceManager.h"
#include "core/state/FindRecord.h"
#include "outgame/growth/GrowthSteps.h"
#include "outgame/quest/QuestSkip.h"
#include "platform/scene/Scenes.h"
#include "playtest/monkey/Snapshot.h"

namespace Playtest {

using namespace Sorvanta;

namespace {

/// What became of one kind of item, and the range that the transactions allow for that.
struct Account {
    // Signed: a stock that went from 5 to 3 has changed by -2, and a price lowers both bounds.
    int64_t change = 0;
    int64_t least = 0;
    int64_t most = 0;
};

// A save without this counter has made no tries yet.
int QuestTries(const SavedState& state)
{
    const auto* counter = FindRecord(state.accumulatedInfoList, &AccumulatedInfo::type, AccumulateInfoType::QuestTry);
    return counter ? counter->count : 0;
}

/// The books of one frame.
class Books {
public:
    Books(const SavedState& before, const SavedState& after) : before(before), after(after)
    {
        // Equal stocks leave the accounts empty. Transactions are still looked for, so a level
        // gained without payment creates an account with no change and fails the balance.
        if (before.ownedItemList == after.ownedItemList && before.ownedSpellList == after.ownedSpellList)
            return;
        for (const auto& [state, sign] : {std::pair(&before, -1), std::pair(&after, 1)}) {
            for (const OwnedItemData& item : state->ownedItemList)
                Of({item.type, item.id}).change += sign * item.quantity;
            for (const OwnedSpellData& card : state->ownedSpellList)
                Of({ItemType::Spellcard, card.spellId}).change += sign;
        }
        // Whatever was only reordered cancels out and is dropped.
        std::erase_if(accounts, [](const auto& entry) { return entry.second.change == 0; });
    }

    template <class Field>
    bool HasChanged(Field PlayerInfo::*field) const
    {
        return before.playerInfo.*field != after.playerInfo.*field;
    }

    void EnterAll()
    {
        EnterQuests();
        EnterGrowth();
        EnterRewards();
        EnterGacha();
        EnterExchanges();
        EnterSales();
        if (HasChanged(&PlayerInfo::backupCount))
            transactions.push_back(Transaction::Backup);
    }

    /// Whether one of the home bonuses accounts for a gain that nothing else does.
    bool EnterHomeBonus()
    {
        // Must run after EnterAll, because it looks for a gain that exceeds the most allowed so
        // far by exactly the bonus. If a battle allows up to 2 and the bonus is 3, a gain of 5
        // matches.
        for (const auto& row : MasterDataManager::Instance().HomeRewardMaster()) {
            const ItemData bonus(row.itemType, row.itemId, row.itemQuantity);
            if (Of(bonus).change == Of(bonus).most + bonus.quantity) {
                Grant(bonus);
                transactions.push_back(Transaction::HomeBonus);
                return true;
            }
        }
        return false;
    }

    Status Balance() const
    {
        // Both bounds are included, and the first account outside its range is the one reported.
        for (const auto& [typeId, account] : accounts) {
            if (account.change >= account.least && account.change <= account.most)
                continue;
            std::vector<std::string_view> names;
            std::ranges::transform(transactions, std::back_inserter(names), NameOf<Transaction>);
            const ItemData item = ItemData::FromTypeId(typeId);
            return Fail("the stock of {} {} changed by {}, but the transactions [{}] account for {} to {}",
                        NameOf(item.type), item.id, account.change, fmt::join(names, ", "), account.least,
                        account.most);
        }
        return {};
    }

    std::vector<Transaction> transactions;

private:
    Account& Of(const ItemData& item) { return accounts[item.TypeId()]; }

    // For what must happen: both bounds shift, so the exact amount is required.
    void Move(const ItemData& item, int64_t amount)
    {
        Of(item).least += amount;
        Of(item).most += amount;
    }

    // For what may happen: only the upper bound rises. Two items granted up to three times add 6
    // to the most and nothing to the least. A card that may be converted raises the bound for its
    // converted item as well.
    void MayGrant(const ItemData& item, int times = 1)
    {
        Of(item).most += int64_t{item.quantity} * times;
        if (const auto converted = item.SpellConvertedItem())
            MayGrant(*converted, times);
    }

    /// A card may turn into shards, a ticket may be lost to the cap, and a track is no stock.
    void Grant(const ItemData& item, int times = 1)
    {
        if (item.IsSpellcardItem() || item.type == ItemType::BGM || item.TypeId() == SkipTicket().TypeId())
            MayGrant(item, times);
        else
            Move(item, int64_t{item.quantity} * times);
    }

    void MayDrop(const QuestData& quest, int times)
    {
        for (const auto& drop : {quest.dropItem, quest.dropItem2, quest.rareDropItem}) {
            if (drop)
                MayGrant(*drop, times);
        }
    }

    void EnterQuests()
    {
        const int tries = QuestTries(after) - QuestTries(before);
        // One more try alone is not enough: the battle scene must be present, since its model
        // names the quest.
        if (tries == 1 && Scenes::Find("Battle")) {
            transactions.push_back(Transaction::BattleEnd);
            const int questId = BattleModel::Instance().QuestData().value().Id();
            // The progress comes from the state before the frame. In the new state a mission just
            // cleared would already count as cleared, and its reward would seem unexplained.
            const auto* progress = FindRecord(before.questProgressList, &QuestProgressData::id, questId);
            const QuestData quest(questId, progress ? std::optional(*progress) : std::nullopt);
            MayDrop(quest, 1);
            MayGrant(quest.mission1.rewardItem, quest.IsMission1Cleared() ? 0 : 1);
            MayGrant(quest.mission2.rewardItem, quest.IsMission2Cleared() ? 0 : 1);
        } else if (tries == Define::SKIPTICKET_SKIP_COUNT) {
            transactions.push_back(Transaction::TicketSkip);
            Move(SkipTicket(), -1);
            // The try count does not tell which quest was skipped, so the drops of every quest in
            // the earlier progress list are allowed.
            for (const QuestProgressData& cleared : before.questProgressList)
                MayDrop(QuestData(cleared.id, cleared), tries);
        }
    }

    void Charge(Transaction step, const GrowthCost& cost)
    {
        transactions.push_back(step);
        // The cost must be worked out before the step is applied to the character, as it depends
        // on the state the step starts from.
        for (const ItemData& item : {cost.commonItem, cost.eachItem})
            Move(item, -item.quantity);
    }

    /// Grows a copy of each character to what it has become, and charges for every step.
    void EnterGrowth()
    {
        for (const OwnedBattleCharaData& grown : after.ownedBattleCharaList) {
            const auto* known = FindRecord(before.ownedBattleCharaList, &OwnedBattleCharaData::id, grown.id);
            // A new character brings its initial cards and is charged for no growth.
            if (!known) {
                transactions.push_back(Transaction::Join);
                for (const auto& row : MasterDataManager::Instance().GetCharaInitialSpells(grown.id))
                    Move({ItemType::Spellcard, row.spellId}, 1);
                continue;
            }
            OwnedBattleCharaData chara = *known;
            // The body runs before the step in the loop header, so each price is that of the old
            // state. Going from level 3 to 5 charges for levels 3 and 4. Revivals are replayed
            // first, and the levels start from wherever the last one leaves the copy. The second
            // condition ends each loop at the character's limit.
            for (; chara.reviveCount < grown.reviveCount && chara.CanRevive(); chara.Revive())
                Charge(Transaction::Revival, ReviveCost(chara));
            for (; chara.lv < grown.lv && !chara.IsMaxLv(); chara.LevelUp())
                Charge(Transaction::LevelUp, LevelUpCost(chara));
            for (const CharaStat stat : charaStats) {
                for (; chara.Plus(stat) < grown.Plus(stat); chara.SetPlus(stat, chara.Plus(stat) + 1)) {
                    transactions.push_back(Transaction::Sorcery);
                    Move(chara.SorceryItem(stat), -chara.RequiredSorceryItemQuantity(stat));
                }
            }
        }
    }

    void EnterRewards()
    {
        for (const AchievedInfo& info : after.achievedInfoList) {
            const auto* known = FindRecord(before.achievedInfoList, &AchievedInfo::id, info.id);
            // Counts a reward only when it turns from not obtained to obtained; an achievement
            // without an earlier record counts as not obtained.
            if (info.isObtained && !(known && known->isObtained)) {
                transactions.push_back(Transaction::Achievement);
                Grant(AchievementData(info.id).RewardItem());
            }
        }
        if (HasChanged(&PlayerInfo::currentLoginBonusNo)) {
            transactions.push_back(Transaction::LoginBonus);
            // The bonus number starts at 1 and the table at 0, so day 1 reads row 0.
            const auto& day = MasterDataManager::Instance().LoginBonusMaster().at(
                static_cast<size_t>(after.playerInfo.currentLoginBonusNo - 1));
            Grant({day.rewardItemType, day.rewardItemId, day.rewardQuantity});
        }
        if (HasChanged(&PlayerInfo::nextFreeSkipTicketValidTime)) {
            transactions.push_back(Transaction::FreeTicket);
            Grant({Define::SKIPTICKET_ITEM_TYPE, Define::SKIPTICKET_ITEM_ID, Define::SKIPTICKET_GET_QUANTITY});
        }
    }

    /// A paid draw leaves no other mark than its price.
    void EnterGacha()
    {
        const bool isFree = HasChanged(&PlayerInfo::nextFreeGachaValidTime);
        // Both a gain and the gacha scene are required, so that spending the same item elsewhere
        // is not taken for a draw.
        const bool hasGained = std::ranges::any_of(accounts, [](const auto& entry) { return entry.second.change > 0; });
        if (!hasGained || SequenceManager::Instance().CurrentSceneType() != SceneType::Gacha)
            return;
        for (const auto& row : MasterDataManager::Instance().GachaMaster()) {
            const GachaData gacha(row);
            // The price must match exactly, and the timer of the free draw must agree with the
            // kind of gacha. The first row that fits is taken and the search ends.
            if (gacha.IsMovieAd() != isFree || Of(gacha.RequiredItem()).change != -gacha.RequiredQuantity())
                continue;
            transactions.push_back(isFree ? Transaction::FreeGacha : Transaction::Gacha);
            Move(gacha.RequiredItem(), -gacha.RequiredQuantity());
            // What was drawn is unknown, so each reward of the group may have come up in every
            // draw.
            for (const GachaRewardData& reward : GachaGroupData(gacha.GroupId()).gachaRewardList)
                MayGrant(reward.RewardItemData(), gacha.GachaCount());
            return;
        }
    }

    void EnterExchanges()
    {
        for (const auto& [id, count] : after.exchangedCountDataList) {
            const auto* known = FindRecord(before.exchangedCountDataList, &ExchangedCountData::exchangeId, id);
            // A count that went from 1 to 4 means three exchanges in the frame, each with its
            // goods and its price. A count that stayed or fell is ignored.
            const int times = count - (known ? known->count : 0);
            if (times <= 0)
                continue;
            transactions.push_back(Transaction::Exchange);
            const ExchangeData offer(id);
            const ItemData goods = offer.DestItemData();
            Grant({goods.type, goods.id, offer.DestItemQuantity()}, times);
            Move(offer.SrcItemData(), -int64_t{offer.SrcItemQuantity()} * times);
        }
    }

    /// A card may go only while no deck holds it, and for its price.
    void EnterSales()
    {
        for (const OwnedSpellData& card : before.ownedSpellList) {
            const ItemData item(ItemType::Spellcard, card.spellId);
            // A card with a charaId is passed over, so no sale is entered for it. Testing contains
            // first keeps Of from adding an empty account for each card owned.
            if (card.charaId != 0 || !accounts.contains(item.TypeId()) || Of(item).change >= 0)
                continue;
            transactions.push_back(Transaction::Sale);
            Move(item, -1);
            Grant(item.SpellConvertedItem().value());
        }
    }

    // References into the ledger's two snapshots, so the books must be done before the next audit
    // swaps them.
    const SavedState& before;
    const SavedState& after;
    /// By the item's `TypeId`.
    std::map<int, Account> accounts;
};

} // namespace

void Ledger::Open()
{
    TakeSnapshot(after);
    isHomeBonusDue = false;
}

Result<std::vector<Transaction>> Ledger::Audit()
{
    // The last state becomes the earlier one without a copy, and the older buffer is filled anew.
    std::swap(before, after);
    TakeSnapshot(after);
    Books books(before, after);
    // A restore replaces the whole state, so there is nothing to balance. The next audit starts
    // from the restored state, which is already in place.
    if (books.HasChanged(&PlayerInfo::nextBackupValidTime) && Scenes::Find("Title"))
        return std::vector{Transaction::Restore};

    books.EnterAll();
    // The bonus is tried only when nothing else explains the change, and it stays due over later
    // frames until one matches.
    if (isHomeBonusDue && !books.Balance())
        isHomeBonusDue = !books.EnterHomeBonus();
    // The timer moves when the bonus is offered, so the flag is set after the check above and the
    // gain is looked for from the next audit on.
    isHomeBonusDue = isHomeBonusDue || books.HasChanged(&PlayerInfo::nextHomeRewardValidTime);
    if (const Status balanced = books.Balance(); !balanced)
        return balanced.Error();
    // The list is a member of books, so without the explicit move it would be copied.
    return std::move(books.transactions);
}

} // namespace Playtest
