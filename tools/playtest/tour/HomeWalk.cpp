/*
 * Pictures the home screen on a first visit, with the bonus offer, with the login bonus a day
 * later, and after three stages of quest progress.
 */
#include "playtest/tour/Tour.h"

#include "platform/graphics/Camera.h"

namespace Playtest {

using namespace Platform;
namespace Shortcuts = Harness::Shortcuts;

void WalkHome(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    game.StepSeconds(2);
    walk.Shot("first-visit");

    // The reward stands in the world, so its position is projected through the main camera to get
    // a point to tap.
    game.TapAt(Camera::Main()->WorldToScreenPoint(game.WaitFor("RewardObject").Position()));
    game.Settle();
    walk.Shot("bonus-offer");
    game.Tap("OkCancelPopup/Close");

    game.PassTime(ticksPerDay);
    Shortcuts::EnterHome(game);
    game.Settle();
    walk.Shot("login-bonus");
    game.Tap("GetItemPopup/Close");

    for (const int lastQuestId : {20, 40, 42}) {
        Shortcuts::ClearQuestsUpTo(lastQuestId);
        Shortcuts::EnterHome(game);
        walk.Shot(fmt::format("after-quest-{}", lastQuestId));
    }
}

} // namespace Playtest
