/*
 * Offers the ways to play one quest and carries out the one chosen. SetUp keeps the quest and
 * binds the buttons; sortie and skip both go through CheckSpellCount, which runs the action it was
 * given once the decks pass. Sortie hands the quest to BattleModel and changes scene, while Skip
 * settles it through SkipQuest, saves and shows the drops. The video for a ticket needs no such
 * check.
 */
#include "outgame/quest/QuestSortiePopup.h"

#include "battle/rules/BattleModel.h"
#include "content/master/MasterDataManager.h"
#include "content/records/RowOrBlank.h"
#include "core/scenes/SequenceManager.h"
#include "core/services/AdManager.h"
#include "core/state/GameManager.h"
#include "core/ui/CoolDown.h"
#include "core/ui/ToastManager.h"
#include "core/ui/items/ItemIcon.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/menu/SpellCountWarningPopup.h"
#include "outgame/quest/QuestDisplay.h"
#include "outgame/quest/QuestSkip.h"
#include "outgame/quest/QuestSkipResultPopup.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

// Used for the icon alone: SkipQuest takes its ticket by a count of its own, so the two must
// change together.
constexpr int ticketsPerSkip = 1;

/// Needs no popup, since the video may outlast it.
void GrantFreeTicket()
{
    GameManager& game = GameManager::Instance();
    game.AddItem(SkipTicket(), Define::SKIPTICKET_GET_QUANTITY);
    // Moves the time that the video button's cool-down watches, before the save, so that ticket
    // and wait are stored together.
    game.PlayerInfo().UpdateNextFreeSkipTicketValidTime();
    SaveWithToast([] {
        const std::string message = RowOrBlank(SkipTicket().Master()).name + "を入手しました";
        PopupManager::Instance().Open<OkPopup>()->SetUp("アイテム入手", message);
    });
}

} // namespace

void QuestSortiePopup::Describe(Fields<QuestSortiePopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("questNameText", &QuestSortiePopup::questNameText);
    fields.Require("fieldImage", &QuestSortiePopup::fieldImage);
    fields.Require("skipTicketItemIcon", &QuestSortiePopup::skipTicketItemIcon);
    fields.Require("sortieButton", &QuestSortiePopup::sortieButton);
    fields.Require("skipSortieButton", &QuestSortiePopup::skipSortieButton);
    fields.Require("getSkipTicketButton", &QuestSortiePopup::getSkipTicketButton);
    fields.Require("restTimeText", &QuestSortiePopup::restTimeText);
}

void QuestSortiePopup::SetUp(QuestData questData)
{
    // Kept first, since the lines below and the later clicks read the member.
    quest = std::move(questData);
    questNameText->SetText(RowOrBlank(quest.Master()).name);
    ShowFieldPicture(*fieldImage, RowOrBlank(quest.Master()).resourceName);
    SetUpTicket();
    OnClick(sortieButton, [this] { CheckSpellCount(Bound(&QuestSortiePopup::Sortie)); });
    OnClick(skipSortieButton, [this] { CheckSpellCount(Bound(&QuestSortiePopup::Skip)); });
    OnClick(getSkipTicketButton, [] { AdManager::Instance().ShowMovieAd(GrantFreeTicket); });
    WatchCoolDown(*getSkipTicketButton, *restTimeText, &PlayerInfo::nextFreeSkipTicketValidTime);
}

void QuestSortiePopup::SetUpTicket()
{
    skipTicketItemIcon->SetUpAsUse(SkipTicket(), ticketsPerSkip, true);
    // Follows the owned count, so a ticket won while the popup is open can enable the skip. The
    // video button goes once the count reaches the maximum.
    Watch(OwnedSkipTickets, [this](int count) {
        skipSortieButton->SetInteractable(CanSkipQuest(quest));
        getSkipTicketButton->Object().SetActive(count < Define::SKIPTICKET_MAX_QUANTITY);
        skipTicketItemIcon->UpdateUseQuantity(count, ticketsPerSkip);
    });
}

void QuestSortiePopup::CheckSpellCount(Action onChecked)
{
    const GameManager& game = GameManager::Instance();
    for (const OwnedBattleCharaData& chara : game.OwnedBattleCharaList()) {
        // The match is exact: a spell too many stops the player just as one too few does. The
        // first character that fails ends the check, so one error shows at a time.
        if (std::ranges::count(game.OwnedSpellList(), chara.id, &OwnedSpellData::charaId) == Define::SPELL_DECK_COUNT)
            continue;
        const std::string message = fmt::format("{}のスペル編成数が{}ではありません。", RowOrBlank(chara.Master()).name,
                                                Define::SPELL_DECK_COUNT);
        return ShowErrorPopup(message);
    }
    // With a full inventory the callback passes to the warning popup; otherwise it runs at once.
    if (game.IsSpellCountMax())
        PopupManager::Instance().Open<SpellCountWarningPopup>()->SetUp(std::move(onChecked));
    else
        onChecked();
}

void QuestSortiePopup::Sortie()
{
    // Set before the scene change, so that the battle finds its quest.
    BattleModel::Instance().SetQuestInfo(quest.Id(), quest.progressData);
    SequenceManager::Instance().MoveToBattleScene();
    Hide();
}

void QuestSortiePopup::Skip()
{
    // SkipQuest tests the conditions again at this point. If they fail, nothing is saved and the
    // popup stays open.
    const auto drops = SkipQuest(quest);
    if (!drops)
        return;
    // The drops are copied into the callback, which may run after this method has returned.
    SaveWithToast([drops] { PopupManager::Instance().Open<QuestSkipResultPopup>()->SetUp(*drops); });
    Hide();
}

} // namespace Sorvanta
