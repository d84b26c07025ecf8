/*
 * Pictures what the game's services lay over a scene: the prologue's story, a character on the
 * background, the transition curtain, an ad clip and the review question. They are called directly
 * over the background scene, without the screens that would lead to them. Each is closed or faded
 * in again before the next one starts.
 */
#include "playtest/tour/Tour.h"

#include "core/define/Define.h"
#include "core/scenes/AdditiveBGScene.h"
#include "core/scenes/ScreenServices.h"
#include "core/scenes/TransitionManager.h"
#include "core/services/AdManager.h"
#include "core/services/ReviewManager.h"
#include "core/story/QuestScenarioInfo.h"
#include "core/story/ScenarioManager.h"

namespace Playtest {
namespace {

using namespace Sorvanta;

AdditiveBGScene& OpenBackground(Harness::PlayDriver& game)
{
    game.options.firstScene = "AdditiveBG";
    game.Restart();
    LetterBoxManager::Instance();
    auto& background = *game.WaitFor("Backdrop").GetComponentInParent<AdditiveBGScene>();
    background.StartScene();
    return background;
}

void WalkThroughPrologue(Walk& walk)
{
    const std::set<int> picturedLines{1, 4, 5, 12};
    ScenarioManager::Instance().Play(QuestScenarioInfo::Instance().GetScenarioScriptById(Define::TUTORIAL_SCENARIO_ID),
                                     {});
    // The set is sorted, so its last element, 12, is the number of lines to go through; only 1, 4,
    // 5 and 12 are pictured, the second of them as "story-04".
    for (int line = 1; line <= *picturedLines.rbegin(); ++line) {
        // The mark has to show before the tap that moves the story on, so that one tap accounts
        // for one line.
        walk.game.WaitFor("ProceedMark");
        if (picturedLines.contains(line))
            walk.Shot(fmt::format("story-{:02}", line));
        walk.game.Tap("StoryProceed");
    }
    walk.game.Tap("StorySkip");
}

} // namespace

void WalkServices(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    AdditiveBGScene& background = OpenBackground(game);
    WalkThroughPrologue(walk);

    background.ShowChara(1);
    game.Settle();
    walk.Shot("background");

    TransitionManager::FadeOut(TransitionType::Chara, {});
    game.StepSeconds(2);
    walk.Shot("curtain");
    TransitionManager::FadeIn();
    game.Settle();

    AdManager::Instance().ShowMovieAd({});
    game.StepSeconds(5);
    walk.Shot("ad-clip");
    game.Tap("AdClose");

    ReviewManager::Instance().ShowReviewPopup();
    game.Settle();
    walk.Shot("review");
    game.Tap("OkCancelPopup/'レビュー'");
    walk.Shot("review-without-store");
}

} // namespace Playtest
