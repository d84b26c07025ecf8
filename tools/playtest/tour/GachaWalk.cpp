#include "playtest/tour/Tour.h"

#include "core/define/Define.h"

namespace Playtest {

using namespace CommonLibrary;
namespace Shortcuts = Harness::Shortcuts;

namespace {

constexpr int lastQuestId = 42;

} // namespace

void WalkGacha(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    game.Tap("ToGacha");
    walk.Shot("without-stones");

    game.Tap("GachaButton[2]");
    game.WaitFor("Prize");
    game.Settle();
    // Enlarged letters turn sharp in the second frame in which they are drawn.
    walk.Shot("one-prize");
    walk.Shot("one-prize");
    game.Tap("GachaResultPopup/Close");

    Shortcuts::ClearQuestsUpTo(lastQuestId);
    Shortcuts::Grant(Define::HEADER_DISPLAY_ITEM_TYPE, Define::HEADER_DISPLAY_ITEM_ID, 12345);
    game.Tap("Footer/Back");
    game.Tap("ToGacha");
    walk.Shot("cooling-down");
    game.Tap("GachaGroup[1]");
    walk.Shot("second-group");

    game.Tap("GachaGroup[2]");
    game.TapAt(*game.Reach("GachaButton[1]"));
    game.WaitFor("GachaResultPopup");
    // The lighting and the cards turning over are pictured on their way: the motion is what they show.
    game.StepSeconds(1);
    walk.Shot("lighting");
    game.WaitFor("Prize[7]");
    walk.Shot("turning-over");
    game.StepSeconds(2);
    walk.Shot("ten-prizes");
    game.Tap("GachaResultPopup/Close");
}

} // namespace Playtest
