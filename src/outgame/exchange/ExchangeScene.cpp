/*
 * Runs the exchange screen, from the tabs and the list of offers to the popups that confirm an
 * exchange. A click on a tab leads to ShowItemList, and a click on a row leads through
 * AskToExchange and a popup to ExchangeItem. What is on sale and what can be paid is decided in
 * ExchangeShop, while this code adds the saving and the messages. The tabs follow selectingGroupId
 * by watching it, so changing that number is enough to move the highlight.
 */
#include "outgame/exchange/ExchangeScene.h"

#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/exchange/ExchangeListElements.h"
#include "outgame/exchange/ExchangePopup.h"
#include "outgame/exchange/ExchangeShop.h"
#include "platform/data/Fields.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

// Looked up anew at each call: AskToExchange needs the answer before the exchange for its question
// and after it for the mark.
bool OwnsOfferedCard(const ExchangeData& offer)
{
    return offer.DestItemData().OwnedSpellData().has_value();
}

/// Asks the player to confirm a card, or to choose how many of anything else.
void AskToExchange(const ExchangeData& offer, ExchangeItemListElement& row)
{
    // The offer is copied, but the row is held by reference and is destroyed with its list. The
    // callback is therefore made through the row's Bound and not handed to a popup bare.
    const std::function<void(int)> exchange = row.Bound([offer, &row](int count) {
        ExchangeScene::ExchangeItem(offer, count);
        // Runs even if the exchange was refused, since ExchangeItem returns nothing to tell the
        // two cases apart.
        row.UpdateRestCount(offer);
        // A new card may have been turned into items as it arrived.
        if (OwnsOfferedCard(offer))
            row.SetAsOwned();
    });

    PopupManager& popups = PopupManager::Instance();
    // Tested before the kind of goods, so a card whose limit is used up gets this notice too and
    // not the question.
    if (offer.RestCount() == 0) {
        popups.Open<OkPopup>()->SetUp("交換",
                                      "交換回数が残っていません。\nリストが更新されるとまた交換できるようになります。");
    } else if (offer.DestItemData().IsSpellcardItem()) {
        const char* question = OwnsOfferedCard(offer)
                                   ? "交換しますか？\n所持済みのスペルを交換した場合、自動的にアイテムに変換されます"
                                   : "交換しますか？";
        // Cards go one at a time, so the count is fixed at 1 and no quantity is asked.
        popups.Open<OkCancelPopup>()->SetUp(
            "交換", question, [exchange] { exchange(1); }, true);
    } else {
        popups.Open<ExchangePopup>()->SetUp(offer, exchange);
    }
}

} // namespace

void ExchangeScene::Describe(Fields<ExchangeScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("exchangeGroupHolderTr", &ExchangeScene::exchangeGroupHolderTr);
    fields.Require("groupListElementTemplate", &ExchangeScene::groupListElementTemplate);
    fields.Require("exchangeItemHolderTr", &ExchangeScene::exchangeItemHolderTr);
    fields.Require("exchangeItemListElementTemplate", &ExchangeScene::exchangeItemListElementTemplate);
    fields.Require("listUpdateNextTimeText", &ExchangeScene::listUpdateNextTimeText);
    fields.Require("updateListButton", &ExchangeScene::updateListButton);
}

// Static and without parameters, so that Initialize can pass it to Watch as it stands.
bool ExchangeScene::IsWithinRefreshDateTime()
{
    return GameManager::Instance().PlayerInfo().IsWithinNextExchangeRefreshTime();
}

void ExchangeScene::CheckExchangeableItemIdDict(bool isForceUpdate)
{
    ExchangeShop::CheckOffers(isForceUpdate);
    // Saves even when no group needed new offers.
    GameManager::Instance().SaveData();
}

void ExchangeScene::RefreshExchangeableItem(int groupId)
{
    ExchangeShop::RefreshOffers(groupId);
}

void ExchangeScene::ExchangeItem(const ExchangeData& exchangeData, int count)
{
    // A refused offer has changed nothing, so there is neither a save nor a message.
    if (!ExchangeShop::TakeOffer(exchangeData, count))
        return;
    SaveWithToast([] { PopupManager::Instance().Open<OkPopup>()->SetUp("交換所", "交換しました"); });
}

void ExchangeScene::ShowItemList(int groupId)
{
    selectingGroupId = groupId;
    // The old build must stop before the new one starts, or it would go on adding rows of the
    // former group to the same holder.
    listBuild.Dispose();
    listBuild = BuildItemList(ExchangeShop::Offers(groupId));
}

void ExchangeScene::UpdateNextRefreshDateTime()
{
    const DateTime next = GameManager::Instance().PlayerInfo().NextExchangeRefreshDateTime();
    // Both numbers are padded to two digits, so five past nine reads 09:05.
    listUpdateNextTimeText->SetText(fmt::format("次の更新は {:02}:{:02}", next.hour, next.minute));
}

void ExchangeScene::Initialize(Action onInitialized)
{
    const std::vector<int> exchangeGroups = ExchangeShop::GroupIds();
    for (int groupId : exchangeGroups)
        AddGroupTab(groupId);
    // Comes before the first list is shown, because a group without saved offers would otherwise
    // appear empty.
    CheckExchangeableItemIdDict(false);
    if (!exchangeGroups.empty())
        ShowItemList(exchangeGroups.front());

    OnClick(updateListButton, [this] { RenewOffers(); });
    // The button is the inverse of the wait: disabled while the time has not come, enabled once it
    // has.
    Watch(IsWithinRefreshDateTime, [this](bool isWaiting) { updateListButton->SetInteractable(!isWaiting); });
    UpdateNextRefreshDateTime();
    onInitialized();
}

void ExchangeScene::AddGroupTab(int groupId)
{
    const Ref<ExchangeGroupListElement> tab = groupListElementTemplate.Instantiate(exchangeGroupHolderTr);
    tab->SetUp(ExchangeGroupData(groupId));
    Listen(tab->OnButtonClickAsObservable(), [this, groupId] { ShowItemList(groupId); });
    // Each tab compares its own id with the chosen one, so no code has to deselect the previous
    // tab.
    Watch([this, groupId] { return selectingGroupId == groupId; }, tab->Bound(&ExchangeGroupListElement::SetSelected));
}

// The offers are taken by value because the coroutine outlives the call: a reference to the
// caller's temporary would dangle after the first wait.
Task ExchangeScene::BuildItemList(std::vector<ExchangeData> offers)
{
    exchangeItemHolderTr->DestroyChildren();
    if (auto* list = exchangeItemHolderTr->GetComponentInParent<ScrollView>())
        list->ScrollTo(0);
    for (const ExchangeData& offer : offers) {
        const Ref<ExchangeItemListElement> row = exchangeItemListElementTemplate.Instantiate(exchangeItemHolderTr);
        row->SetUp(offer);
        // The listener is registered on the row and not on the scene, as rows are replaced with
        // every list while tabs are made once.
        row->Listen(row->OnExchangeButtonClickAsObservable(), [offer, row] { AskToExchange(offer, *row); });
        co_await AfterFrames(1);
    }
}

void ExchangeScene::RenewOffers()
{
    // The forced check below ignores the time, so this test is what upholds the wait if a click
    // arrives before the button has been disabled.
    if (IsWithinRefreshDateTime())
        return;
    CheckExchangeableItemIdDict(true);
    // Must follow the check, which replaces the saved offers that the list reads and sets the time
    // that the label reads.
    ShowItemList(selectingGroupId);
    UpdateNextRefreshDateTime();
}

} // namespace Sorvanta
