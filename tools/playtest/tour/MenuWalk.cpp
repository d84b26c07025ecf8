/*
 * Opens the menu from home, pictures the popups behind its buttons, then goes through the
 * achievements: one to claim, its reward, and the empty list. It acts on the live achievement and
 * game state, so the menu is visited first.
 */
#include "playtest/tour/Tour.h"

#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"

namespace Playtest {

using namespace Sorvanta;
namespace Shortcuts = Harness::Shortcuts;

namespace {

void VisitMenu(Walk& walk)
{
    struct Visit {
        std::string_view button, popup, shot;
    };
    constexpr Visit visits[]{
        {"Sound", "SoundSettingsPopup", "sound"},
        {"Graphics", "GraphicSettingsPopup", "graphics"},
        {"Quests", "QuestSettingsPopup", "quests"},
        {"Spells", "SpellSettingsPopup", "spells"},
    };

    Harness::PlayDriver& game = walk.game;
    game.Tap("Menu");
    walk.Shot("menu");
    // Each popup is closed by its own path, which leaves MenuPopup open for the next button.
    for (const Visit& visit : visits) {
        game.Tap(fmt::format("MenuPopup/{}", visit.button));
        walk.Shot(visit.shot);
        game.Tap(fmt::format("{}/Close", visit.popup));
    }
    game.Tap("MenuPopup/Music");
    game.ScrollTo("Track/Locked");
    walk.Shot("music");
    game.Tap("BgmPopup/Close");
    game.Tap("MenuPopup/Close");
}

void VisitAchievements(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    AchievementManager& achievements = AchievementManager::Instance();
    // With the callback cleared, the achievement reached below notifies nobody.
    achievements.onAchieved = nullptr;
    achievements.CheckQuestClear(1);
    game.Tap("Achievements");
    walk.Shot("achievements");
    game.Tap("Achievement/Claim");
    game.WaitFor("AchievementRewardPopup");
    game.StepSeconds(3);
    walk.Shot("achievement-reward");

    GameManager& state = GameManager::Instance();
    // The front is read anew on each pass, since refreshing can change the list. The loop ends
    // only because an achievement marked as achieved and obtained drops out at the refresh.
    while (!achievements.ValidAchievements().empty()) {
        const int id = achievements.ValidAchievements().front().Id();
        state.SetAchievementAchieved(id);
        state.SetAchievementRewardObtained(id);
        achievements.RefreshAll();
    }
    game.Tap("AchievementRewardPopup/Close");
    walk.Shot("no-achievement");
}

} // namespace

void WalkMenu(Walk& walk)
{
    Shortcuts::EnterHome(walk.game);
    VisitMenu(walk);
    VisitAchievements(walk);
}

} // namespace Playtest
