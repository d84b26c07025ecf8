/*
 * Pictures the opening of the game in order: the logo, the title once it has had time to settle,
 * and the prologue's first line.
 */
#include "playtest/tour/Tour.h"

namespace Playtest {

void WalkStart(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    game.StepSeconds(1.8f);
    walk.Shot("logo");

    game.WaitFor("Title/Start");
    game.StepSeconds(3);
    walk.Shot("title");

    game.Tap("Title/Start");
    game.WaitFor("ProceedMark");
    walk.Shot("prologue");
}

} // namespace Playtest
