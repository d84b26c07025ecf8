/*
 * Walks the prototype scenes: two test scenes get a picture each, then BattleSample is played
 * through a win, a loss and a boss fight before the home sample is shown. Each of the three
 * starting scenes is reached by restarting the game in it. The battles share one running game, so
 * each begins where the last one ended.
 */
#include "playtest/tour/Tour.h"

namespace Playtest {
namespace {

using Harness::PlayDriver;

void StartIn(PlayDriver& game, std::string scene)
{
    // The scene has to be set before the restart for the new run to begin in it.
    game.options.firstScene = std::move(scene);
    game.Restart();
}

/// Plays one card for each party member, by its place in the hand.
void PlayCards(PlayDriver& game, std::initializer_list<int> places)
{
    // Each place is looked up at the time of its tap, so in {3, 0, 0} the two zeros are whichever
    // cards come first at that moment.
    for (const int place : places)
        game.Tap(fmt::format("CommandItem[{}]", place));
}

void WalkWin(Walk& walk)
{
    PlayDriver& game = walk.game;
    game.Tap("ToPrototype");
    game.Tap("PlayTypes/Win");
    game.Hold("CommandItem[0]");
    game.Settle();
    walk.Shot("skill-detail");
    game.Tap("SkillDetail/Close");
    walk.Shot("ring");
    PlayCards(game, {3, 0, 0});
    game.StepSeconds(1.5f);
    walk.Shot("cut-scene");
    game.WaitFor("ResultWin");
    game.StepSeconds(1.5f);
    walk.Shot("win");
}

void WalkLoss(Walk& walk)
{
    PlayDriver& game = walk.game;
    game.Tap("PlayTypes/Lose");
    game.WaitUntil(
        [&] {
            // A failed tap is ignored, as the card may not be there to press on every try; the
            // wait goes on until the loss shows or the limit runs out.
            static_cast<void>(game.TryTap("CommandItem[1]"));
            return game.IsShown("ResultLose");
        },
        "the prototype's loss", 4 * PlayDriver::usualFrameLimit);
    game.StepSeconds(1.5f);
    walk.Shot("lose");
}

void WalkBoss(Walk& walk)
{
    PlayDriver& game = walk.game;
    game.Tap("PlayTypes/Boss");
    PlayCards(game, {2, 1, 2});
    game.WaitFor("BuffDebuff");
    game.StepSeconds(0.4f);
    walk.Shot("buff");
    PlayCards(game, {3, 0, 0});
    game.WaitFor("EnemiesDestroyed");
    game.StepSeconds(0.5f);
    walk.Shot("wave-clear");
    game.WaitFor("StorySkip");
    game.StepSeconds(2);
    walk.Shot("boss-story");
    game.Tap("StorySkip");
}

} // namespace

void WalkPrototype(Walk& walk)
{
    PlayDriver& game = walk.game;
    StartIn(game, "CameraTest");
    game.Tap("Pose2");
    walk.Shot("camera-test");

    StartIn(game, "ScenarioTest");
    game.Settle();
    walk.Shot("story-test");

    StartIn(game, "BattleSample");
    game.WaitFor("FieldHolder/BattleField02");
    game.Tap("ToWeather");
    game.Tap("RainyEvening");
    walk.Shot("weather");
    game.Tap("Options");
    walk.Shot("options");
    game.Tap("BattleProtoOptionPopup/Close");
    game.Tap("Evening");
    // WalkWin must come first: it alone taps ToPrototype, and the other two start straight from
    // PlayTypes.
    WalkWin(walk);
    WalkLoss(walk);
    WalkBoss(walk);

    game.Tap("ToHome");
    game.Tap("ToView");
    walk.Shot("home-sample");
    game.Tap("ToWeather");
    game.Tap("SnowyNight");
    walk.Shot("home-sample-weather");
}

} // namespace Playtest
