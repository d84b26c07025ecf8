/*
 * Decides which offers are on sale and carries out an exchange. CheckOffers finds the groups that
 * need new offers, RefreshOffers draws and stores their ids, and Offers turns the stored ids back
 * into records. All state lives in the GameManager and its PlayerInfo, so these functions keep
 * nothing between calls.
 */
#include "outgame/exchange/ExchangeShop.h"

#include "content/master/MasterDataManager.h"
#include "core/define/Saturating.h"
#include "core/state/GameManager.h"
#include "platform/system/Random.h"

namespace Sorvanta::ExchangeShop {
namespace {

// A battleCharaId of 0 opens a row to everyone; any other needs that character to be owned.
template <class Row>
std::vector<int> IdsOpenToPlayer(RowView<Row> rows)
{
    std::vector<int> ids;
    for (const Row& row : rows) {
        if (row.battleCharaId == 0 || GameManager::Instance().OwnsBattleChara(row.battleCharaId))
            ids.push_back(row.id);
    }
    return ids;
}

} // namespace

std::vector<int> GroupIds()
{
    return IdsOpenToPlayer(MasterDataManager::Instance().ExchangeGroupMaster());
}

void CheckOffers(bool isForceUpdate)
{
    PlayerInfo& player = GameManager::Instance().PlayerInfo();
    // Worked out once before the loop, so that all groups are judged by the same answer.
    const bool isDue = isForceUpdate || !player.IsWithinNextExchangeRefreshTime();
    for (int groupId : GroupIds()) {
        if (isDue || Offers(groupId).empty())
            RefreshOffers(groupId);
    }
    // Filling a group that was merely empty leaves the time as it was.
    if (isDue)
        player.SetNextExchangeRefreshTime();
}

void RefreshOffers(int groupId)
{
    std::vector<int> ids = IdsOpenToPlayer(MasterDataManager::Instance().GetExchangesByGroupId(groupId));
    Random::Shuffler().Shuffle(ids);
    // The minimum matters because resize would pad a short list with zeros: three ids under a
    // limit of five stay three.
    ids.resize(std::min<size_t>(ids.size(), Define::EXCHANGE_LIST_ITEMCOUNT));
    GameManager& game = GameManager::Instance();
    game.PlayerInfo().SetExchangeableItemId(groupId, ids);
    game.ClearExchangedCountData();
}

std::vector<ExchangeData> Offers(int groupId)
{
    std::vector<ExchangeData> offers;
    for (const auto& saved : GameManager::Instance().PlayerInfo().exchangeableInfoList) {
        if (ExchangeData offer(saved.itemId); saved.groupId == groupId && offer.Master())
            offers.push_back(offer);
    }
    return offers;
}

// With a price of 30, a stock of 100 and 5 exchanges left, the result is min(5, 3) = 3. A price of
// 0 skips the division and leaves only the limit.
int AffordableCount(const ExchangeData& offer)
{
    const int price = offer.SrcItemQuantity();
    return price > 0 ? std::min(offer.RestCount(), offer.SrcItemData().quantity / price) : offer.RestCount();
}

std::optional<AddItemResult> TakeOffer(const ExchangeData& offer, int count)
{
    // Checked before anything is granted, so a refusal leaves goods, stock and count untouched.
    if (count < 1 || count > AffordableCount(offer))
        return std::nullopt;
    GameManager& game = GameManager::Instance();
    const AddItemResult result =
        game.AddItem(offer.DestItemData(), SaturatingMultiply(count, offer.DestItemQuantity()));
    game.ConsumeItem(offer.SrcItemData(), SaturatingMultiply(count, offer.SrcItemQuantity()));
    game.AddExchangedCountData(offer.Id(), count);
    return result;
}

} // namespace Sorvanta::ExchangeShop
