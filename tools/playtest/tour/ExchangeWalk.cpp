/*
 * Pictures the exchange first with nothing to trade and then, after quests are cleared and the
 * currency granted, through a trade of a card, the same offer sold out, and the choice of a
 * quantity. The first visit must come before the grant.
 */
#include "playtest/tour/Tour.h"

#include "core/define/Define.h"

namespace Playtest {

using namespace CommonLibrary;
namespace Shortcuts = Harness::Shortcuts;

void WalkExchange(Walk& walk)
{
    constexpr int lastJoiningQuestId = 32;

    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    game.Tap("ToExchange");
    walk.Shot("empty-handed");
    game.Tap("Footer/Back");

    Shortcuts::ClearQuestsUpTo(lastJoiningQuestId);
    Shortcuts::Grant(Define::SPELL_CONVERT_ITEM_TYPE, Define::SPELL_CONVERT_ITEM_ID, 340);
    game.Tap("ToExchange");
    game.Tap("Offer[1]/Trade");
    walk.Shot("card-question");
    game.Tap("OkCancelPopup/Ok");
    game.Tap("OkPopup/Close");
    game.StepSeconds(3);
    walk.Shot("cards");
    // The same offer again: the trade above has used it up.
    game.Tap("Offer[1]/Trade");
    walk.Shot("sold-out");
    game.Tap("OkPopup/Close");

    game.PassTime(Platform::ticksPerHour);
    game.Tap("Group[1]");
    walk.Shot("items");
    game.Tap("Offer[0]/Trade");
    game.Tap("ExchangePopup/Slider");
    walk.Shot("quantity");
}

} // namespace Playtest
