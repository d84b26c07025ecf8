/*
 * Plays the character growth screens: levelling, revival and sorcery, mostly with the character
 * that Luka returns. A test puts levels and items straight into the game state, opens the screen
 * with OpenLuka, and then presses buttons far more often than they may count. The labels are
 * compared with the stock while the screen is open, and the state is read again after
 * RestartToHome to see what was stored. SitOutEffect belongs after a revival or a fixed sorcery,
 * as both lock the screen and lead back to the growth screen.
 */
#include "play/PlayFixture.h"

#include "core/scenes/SequenceManager.h"
#include "core/state/AchievementManager.h"
#include "outgame/growth/EnhanceModel.h"
#include "platform/ui/Canvas.h"

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A level costs oil and ember together, shown under CommonItem and EachItem; a revival takes
// feather and sand in the same way. Running out of either one is enough to stop it.
const ItemData oil{ItemType::Lvup, Define::COMMON_LVUP_ITEM_ID};
const ItemData ember{ItemType::Lvup, 12};
const ItemData feather{ItemType::Revive, Define::COMMON_REVIVE_ITEM_ID};
const ItemData sand{ItemType::Revive, 302};
const ItemData hpCharm{ItemType::Sorcery, Define::SORCERY_HP_ITEM_ID};
const ItemData mpCharm{ItemType::Sorcery, Define::SORCERY_MP_ITEM_ID};
const ItemData speedCharm{ItemType::Sorcery, Define::SORCERY_SPEED_ITEM_ID};

class Growth : public PlayFixture {
protected:
    Growth() { Shortcuts::EnterHome(game); }

    // Looks the character up anew on each call, so a call after a restart reads the loaded state.
    // The character must be owned, since the result is dereferenced unchecked.
    static OwnedBattleCharaData& Luka() { return *State().FindOwnedBattleChara(1); }
    static int Stock(const ItemData& item) { return item.OwnedItemData().quantity; }
    static SceneType Screen() { return SequenceManager::Instance().CurrentSceneType(); }

    void OpenLuka()
    {
        game.Tap("ToEnhance");
        game.Tap("EnhanceListElement/'ルカ'");
    }

    /// Taps where the widget is now, again and again, whatever comes to lie there.
    void Hammer(std::string_view path, int taps)
    {
        // The widget must be tappable at this moment. The point is not looked up again, so the
        // taps go on after the button has been disabled or has given way to something else.
        const Vector2 point = *game.Reach(path);
        for (int i = 0; i < taps; ++i)
            game.TapAt(point);
    }

    /// The screen stays locked, the shell's buttons included, and its desk gives way to the effect, until it has gone
    /// back by itself.
    void SitOutEffect()
    {
        EXPECT_FALSE(game.Reach("Footer/Back"));
        game.StepSeconds(0.5f);
        EXPECT_EQ(game.Find("Body/Bottom")->GetComponent<CanvasGroup>()->alpha, 0);
        // The button belongs to the growth screen, so its return marks the end of the effect.
        game.WaitFor("LevelUp");
        game.Settle();
        EXPECT_EQ(Screen(), SceneType::Enhance);
    }
};

TEST_F(Growth, LevelsAreChargedOneByOneUntilAnItemRunsOutAndAreSavedOnLeaving)
{
    State().AddItem(oil, 1000);
    // Enough for two levels: 158 - 51 - 53 leaves 54, which does not pay for a third. The oil goes
    // down alongside, 1000 - 51 - 52 = 897.
    State().AddItem(ember, 51 + 53 + 54);
    OpenLuka();
    EXPECT_EQ(game.TextOf("CommonItem/UseQuantity"), "1000/51");
    game.Tap("LevelUp");
    EXPECT_EQ(game.TextOf("Enhance/Lv"), "2(0)");
    EXPECT_EQ(game.TextOf("Enhance/Hp/Value"), "372");
    EXPECT_EQ(game.TextOf("CommonItem/UseQuantity"), "949/52");
    EXPECT_EQ(game.TextOf("EachItem/UseQuantity"), "107/53");

    Hammer("LevelUp", 30);
    EXPECT_FALSE(game.Reach("LevelUp"));
    // The effect has to be over before Back is tapped, and leaving has to come before the restart,
    // because that is when the levels are stored.
    game.WaitUntilGone("EnhanceEffect");
    game.Tap("Footer/Back");
    EXPECT_EQ(game.TextOf("EnhanceListElement[0]/Lv"), "3(0)");

    RestartToHome();
    EXPECT_EQ(Luka().lv, 3);
    EXPECT_EQ(Stock(oil), 897);
    EXPECT_EQ(Stock(ember), 54);
}

TEST_F(Growth, TheLastLevelEndsTheCostsAndMeetsItsAchievement)
{
    Luka().lv = 99;
    // Settles whatever level 99 has already earned, so that the rise in the count below can only
    // come from reaching 100.
    AchievementManager::Instance().CheckBattleCharaLv(1, 99, 0);
    const size_t achievedBefore = State().AchievedInfoList().size();
    State().AddItem(oil, 500);
    State().AddItem(ember, Luka().RequiredEachLvupItemQuantity() + 7);
    OpenLuka();
    Hammer("LevelUp", 10);

    EXPECT_EQ(game.TextOf("Enhance/Lv"), "100(0)");
    EXPECT_EQ(game.TextOf("CommonItem/UseQuantity"), "342/--");
    EXPECT_EQ(game.TextOf("EachItem/UseQuantity"), "7/--");
    EXPECT_FALSE(game.Reach("LevelUp"));
    EXPECT_GT(State().AchievedInfoList().size(), achievedBefore);
}

TEST_F(Growth, PassiveBonusesAreAddedInTheListAndStandApartOnTheGrowthScreen)
{
    State().AddBattleChara(2, 3);
    const OwnedBattleCharaData boldo = *State().FindOwnedBattleChara(2);
    ASSERT_TRUE(boldo.HasPassive(CharaStat::Hp));
    game.Tap("ToEnhance");
    // The list shows one sum, while the growth screen below shows the character's own 513 with the
    // bonus beside it.
    EXPECT_EQ(game.TextOf("EnhanceListElement[2]/Hp/Value"), std::to_string(boldo.StatWithPassive(CharaStat::Hp)));
    game.Tap("EnhanceListElement[2]");
    EXPECT_EQ(game.TextOf("Enhance/Hp"), fmt::format("HP | 513 | +{}", boldo.Passive(CharaStat::Hp)));
    EXPECT_FALSE(game.IsShown("Enhance/Mp/Passive"));
    EXPECT_THAT(game.TextOf("CharaName"), HasSubstr("ボルド"));
}

TEST_F(Growth, ARevivalRunsOnceHoweverOftenItIsPressed)
{
    Luka().lv = Define::MAX_LV;
    Luka().plusHp = 9;
    State().AddItem(feather, 5000);
    State().AddItem(sand, 1000);
    OpenLuka();
    game.Tap("ToRevive");
    EXPECT_EQ(game.TextOf("Revive/Levels"), "Lv | 100(0) | 1(1)");
    EXPECT_EQ(game.TextOf("Revive/Hp"), "HP | 2929 | 365");
    EXPECT_FALSE(game.IsShown("MaxLvRequired"));

    // The stock after the restart proves a single charge: 575 feathers and 100 sand are gone once,
    // despite twenty taps.
    Hammer("Rebirth", 20);
    SitOutEffect();
    EXPECT_EQ(game.TextOf("Enhance/Lv"), "1(1)");

    RestartToHome();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_THAT((std::array{Luka().lv, Luka().reviveCount, Luka().Hp()}), ElementsAre(1, 1, 365));
    EXPECT_EQ(Stock(feather), 5000 - 575);
    EXPECT_EQ(Stock(sand), 1000 - 100);
}

TEST_F(Growth, ARevivalNeedsTheHighestLevelBothItemsAndOneLeft)
{
    struct Case {
        int lv, feathers, sands;
    };
    OpenLuka();
    // Each case misses one condition by one: level 99 of 100, 574 feathers of 575, or 99 sand of
    // 100.
    for (const Case& each : {Case{99, 575, 100}, Case{100, 574, 100}, Case{100, 575, 99}}) {
        Luka().lv = each.lv;
        for (const auto& [item, quantity] : {std::pair{feather, each.feathers}, std::pair{sand, each.sands}}) {
            // Emptying the stock first makes the quantity exact, whatever the case before left
            // behind.
            State().ConsumeItem(item, Stock(item));
            State().AddItem(item, quantity);
        }
        game.Tap("ToRevive");
        EXPECT_FALSE(game.Reach("Rebirth"));
        EXPECT_EQ(game.IsShown("MaxLvRequired"), each.lv == 99);
        game.Tap("Footer/Back");
    }

    Luka().reviveCount = Define::MAX_REVIVE_COUNT;
    // The screen is opened directly, because the growth screen no longer offers ToRevive at the
    // highest revival count.
    Shortcuts::Open(game, SceneType::Revive);
    EXPECT_FALSE(game.Reach("Rebirth"));
    game.Tap("Footer/Back");
    EXPECT_EQ(Screen(), SceneType::Enhance);
    EXPECT_FALSE(game.IsShown("ToRevive"));
}

TEST_F(Growth, SorceryCostsNothingUntilItIsFixedAndIsThenChargedOnce)
{
    Luka().plusMp = 998;
    State().AddItem(hpCharm, 119);
    State().AddItem(mpCharm, 50'000);
    State().AddItem(speedCharm, 500);
    OpenLuka();
    game.Tap("ToSorcery");
    game.Tap("Speed/Plus");
    // Leaving drops a plus that was not fixed, so Fix is out of reach on return. Reset does the
    // same without leaving.
    game.Tap("Footer/Back");
    game.Tap("ToSorcery");
    EXPECT_FALSE(game.Reach("Fix"));
    game.Tap("Speed/Plus");
    game.Tap("Reset");
    EXPECT_EQ(game.TextOf("Speed/Plus"), "+0");
    EXPECT_FALSE(game.Reach("Fix"));

    Hammer("Hp/Plus", 20);
    Hammer("Mp/Plus", 20);
    // The label takes off the planned cost while the stock stays at 119. The numbers fit a price
    // of 20 times the new plus: 20 + 40 = 60 leaves 59, one short of the third at 60. For 999 it
    // is 19,980.
    EXPECT_EQ(game.TextOf("Hp/Item/UseQuantity"), "59/60");
    EXPECT_EQ(game.TextOf("Mp/Item/UseQuantity"), "3万/--");
    EXPECT_FALSE(game.Reach("Hp/Plus") || game.Reach("Mp/Plus"));
    EXPECT_EQ(Stock(hpCharm), 119);

    Hammer("Fix", 20);
    SitOutEffect();
    RestartToHome();
    EXPECT_THAT((std::array{Luka().plusHp, Luka().plusMp, Luka().plusPower, Luka().plusSpeed}),
                ElementsAre(2, 999, 0, 0));
    EXPECT_THAT((std::array{Stock(hpCharm), Stock(mpCharm), Stock(speedCharm)}), ElementsAre(59, 50'000 - 19'980, 500));
}

TEST_F(Growth, AScreenWithoutItsCharacterIsEmptyAndCanBeLeft)
{
    // Character 2 is not owned in this test, so the three screens have a selection but nothing to
    // show. Back then leads home, even from the revival screen, which otherwise returns to the
    // growth screen.
    EnhanceModel::Instance().SetSelectedCharaId(2);
    for (SceneType screen : {SceneType::Enhance, SceneType::Revive, SceneType::SorceryUp}) {
        Shortcuts::Open(game, screen);
        EXPECT_THAT(game.Tappables(), testing::Each(HasSubstr("Footer")));
        game.Tap("Footer/Back");
        EXPECT_EQ(Screen(), SceneType::Home);
    }
}

} // namespace
} // namespace Sorvanta
