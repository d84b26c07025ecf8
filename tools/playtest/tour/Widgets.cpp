#include "content/master/MasterDataManager.h"
#include "core/define/Define.h"
#include "core/ui/ToastManager.h"
#include "core/ui/help/HelpPopup.h"
#include "core/ui/items/GetItemPopup.h"
#include "core/ui/items/SpellDetailPopup.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "playtest/tour/Tour.h"

namespace Playtest {
namespace {

using namespace Sorvanta;

template <class Popup, class... Args>
void Open(Walk& walk, std::string_view shotName, const Args&... setUp)
{
    PopupManager::Instance().ClearAll();
    PopupManager::Instance().Open<Popup>()->SetUp(setUp...);
    walk.game.Settle();
    walk.Shot(shotName);
}

/// A card that was turned into an item, the same card as it is, and a few other items: by turns as many as a stock
/// holds, and the widest figure short of that.
std::vector<ItemData> SampleRewards()
{
    const auto& items = MasterDataManager::Instance().Tables().itemMaster.param;
    const auto card = std::ranges::find(items, ItemType::Spellcard, &Excel::ItemMaster::Param::type);
    std::vector<ItemData> rewards(2, ItemData(card->type, card->id, 1));
    rewards.front().SetAddItemResult(AddItemResult::SpellToItemDoubled);
    for (bool isFull = true; const auto& row : items | std::views::take(4))
        rewards.emplace_back(row.type, row.id, std::exchange(isFull, !isFull) ? Define::MAX_ITEM_QUANTITY : 9'999'000);
    return rewards;
}

/// Of the cards that pass the test, the one with the longest description.
SpellData WordiestCard(bool (SpellData::*test)() const)
{
    const auto& cards = MasterDataManager::Instance().Tables().spellcardMaster.param;
    const auto length = [test](const auto& row) { return (SpellData(row.id).*test)() ? row.description.size() : 0; };
    return SpellData(std::ranges::max(cards, {}, length).id);
}

} // namespace

void WalkWidgets(Walk& walk)
{
    Harness::Shortcuts::EnterHome(walk.game);
    ToastManager::Instance().ShowSaveToast();
    ToastManager::Instance().ShowAchievementToast();
    Open<OkPopup>(walk, "notice", "エラー", "通信に失敗しました。\n時間をおいて、もう一度お試しください。");
    walk.game.StepSeconds(2);
    Open<OkCancelPopup>(walk, "question", "確認", "よろしいですか？", Action(), true);
    Open<HelpPopup>(walk, "help-battle", HelpType::Battle);
    Open<HelpPopup>(walk, "help-deck", HelpType::SpellDeck);
    Open<SpellDetailPopup>(walk, "spell-attack", WordiestCard(&SpellData::IsAttackSpell));
    Open<SpellDetailPopup>(walk, "spell-support", WordiestCard(&SpellData::IsSupportCharaSpell));
    Open<SpellDetailPopup>(walk, "spell-passive", WordiestCard(&SpellData::IsPassiveSpell));
    Open<GetItemPopup>(walk, "items", SampleRewards());
    walk.game.Hold("GetItemPopup/RewardItemIcon[0]/ItemIcon");
    walk.game.Settle();
    walk.Shot("item-converted");
}

} // namespace Playtest
