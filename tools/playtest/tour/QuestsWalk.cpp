/*
 * Pictures the quest screens in a new game, then advances the story and goes from the area list to
 * a quest's details, its sortie popup, the free ticket and the result of a skip. The story is
 * advanced while the quest screen is open, and the next tap on Type shows the areas.
 */
#include "playtest/tour/Tour.h"

#include "core/state/GameManager.h"

namespace Playtest {

using namespace Sorvanta;
namespace Shortcuts = Harness::Shortcuts;

namespace {

/// Leaves the first area completed, and the fourth begun with a mix of stars.
void AdvanceStory()
{
    Shortcuts::ClearQuestsUpTo(35);
    GameManager& state = GameManager::Instance();
    state.PlayerInfo().isReviewRequested = true;
    for (int questId = 1; questId <= 10; ++questId)
        state.AddQuestProgressData(questId, 1, true, true);
    // The last flag follows the parity of the id: 32 and 34 get it, while 31, 33 and 35 do not.
    for (int questId = 31; questId <= 35; ++questId)
        state.AddQuestProgressData(questId, 4, true, questId % 2 == 0);
}

} // namespace

void WalkQuests(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    game.Tap("ToQuest");
    walk.Shot("first-area");
    game.Tap("Type");
    walk.Shot("no-area");

    AdvanceStory();
    game.Tap("Type");
    walk.Shot("areas");
    game.Tap("AreaRow/'雪の灯台'");
    walk.Shot("quests");

    // Holding a row opens its details, while a tap on the same row below opens the sortie popup.
    game.Hold("QuestRow[1]/QuestName");
    game.Settle();
    walk.Shot("details");
    game.Tap("QuestDetailPopup/Close");

    game.Tap("QuestRow[1]/QuestName");
    walk.Shot("sortie");
    game.Tap("FreeTicket");
    game.WaitFor("OkPopup");
    game.Settle();
    walk.Shot("free-ticket");
    game.Tap("OkPopup/Close");
    walk.Shot("sortie-with-ticket");
    game.Tap("QuestSortiePopup/Skip");
    walk.Shot("skip-result");
}

} // namespace Playtest
