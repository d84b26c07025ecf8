/*
 * Takes pictures of the party and deck screens in one walk and of selling cards in another. Both
 * enter home first and then grant the quests and cards that their screens need, so that nothing
 * has to be earned by playing.
 */
#include "playtest/tour/Tour.h"

#include "core/define/Define.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/menu/SpellCountWarningPopup.h"
#include "outgame/menu/SpellSettingsPopup.h"

namespace Playtest {
namespace {

using namespace Sorvanta;
namespace Shortcuts = Harness::Shortcuts;

constexpr int questWithFullParty = 42;

} // namespace

void WalkDecks(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    game.Tap("ToDeck");
    walk.Shot("first-party");

    // The first picture needs the small party of a new save, so the progress is granted only after
    // it.
    Shortcuts::ClearQuestsUpTo(questWithFullParty);
    Shortcuts::SetLevels(48);
    Shortcuts::CollectCards(120);
    game.Tap("Slot3/ChangeChara");
    walk.Shot("choose-hero");
    game.Tap("CharaSelectListElement[0]");
    walk.Shot("full-party");

    game.Tap("Slot3/ChangeSpell");
    walk.Shot("deck");
    // This tap takes one card out of a full deck and the next two put cards in, so the deck goes
    // from one short to one over.
    game.Tap("Row[1]/Cell2");
    walk.Shot("deck-too-few");
    game.Tap("Row[4]/Cell1");
    game.Tap("Row[4]/Cell3");
    walk.Shot("deck-too-many");
    game.Tap("Help");
    walk.Shot("deck-help");
}

void WalkSelling(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    Shortcuts::ClearQuestsUpTo(questWithFullParty);
    // Fills the collection to its limit, the state that the warning is about. The popup is then
    // opened directly.
    Shortcuts::CollectCards(Define::MAX_SPELL_QUANTITY);
    PopupManager::Instance().Open<SpellCountWarningPopup>()->SetUp({});
    game.Settle();
    walk.Shot("warning");

    game.Tap("SpellCountWarningPopup/Sell");
    walk.Shot("list");
    game.Tap("Sort");
    game.Tap("Sort");
    game.Tap("Row[1]/Cell2");
    game.Tap("Row[2]/Cell3");
    walk.Shot("selected");
    game.Tap("SellSpellPopup/Sell");
    walk.Shot("confirm");
    game.Tap("SellSpellConfirmPopup/Sell");
    // Closed before the settings open, so that the list does not lie under the last picture.
    game.Tap("SellSpellPopup/Close");

    PopupManager::Instance().Open<SpellSettingsPopup>()->SetUp();
    game.Tap("SpellSettingsPopup/Switch");
    walk.Shot("auto-sell");
}

} // namespace Playtest
