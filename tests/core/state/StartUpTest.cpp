/*
 * The state after a start is checked here, along with the screen setup, the debug console and the
 * start callbacks. The first call of `Game()` after a restart is what starts the game, so device,
 * screen, build kind and hooks have to be set between the two.
 */
#include "platform/flavour/Flavour.h"
#include "platform/system/Screen.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using StartUpTest = GameFixture;

TEST_F(StartUpTest, AFirstStartHasTwoCharactersWithFullDecks)
{
    const auto party = Game().SortieBattleCharaList();
    ASSERT_EQ(party.size(), 2u);
    EXPECT_THAT((std::array{party[0].id, party[1].id}), ElementsAre(1, 3));
    for (const OwnedBattleCharaData& chara : party)
        EXPECT_EQ(std::ranges::count(Game().OwnedSpellList(), chara.id, &OwnedSpellData::charaId), 20);
    // Twenty cards for each of the two characters make all forty, so no card is without an owner.
    EXPECT_EQ(Game().OwnedSpellList().size(), 40u);
    const SettingInfo& settings = Game().SettingInfo();
    EXPECT_THAT((std::array{settings.bgmVolume, settings.seVolume, settings.voiceVolume}), testing::Each(0.5f));
    EXPECT_FALSE(settings.isHighFrameRate || settings.isAlwaysReadScenario || settings.IsSpellAutoDisposeValid());
    EXPECT_EQ(Game().PlayerInfo(), PlayerInfo());
    EXPECT_TRUE(Game().QuestProgressList().empty() && Game().OwnedItemList().empty() &&
                Game().AchievedInfoList().empty() && Game().AccumulatedInfoList().empty() &&
                Game().ScenarioReadList().empty() && Game().ExchangedCountDataList().empty() &&
                Game().BgmUnlockedList().empty());

    Game().AddScenarioReadData(1);
    // Loading again in a running game must not read the folder anew, or the scenario just added
    // and not yet saved would be lost.
    Game().LoadData();
    engine->Step(3);
    EXPECT_TRUE(Game().HasScenarioRead(1));
    EXPECT_THAT(notices, testing::IsEmpty());
    EXPECT_EQ(Screen::Current().targetFrameRate, 30);
}

TEST_F(StartUpTest, TheGraphicsDeviceDecidesTheFirstResolutionCapAndGraphicMode)
{
    // The width is capped at 1125 or 750 and the height follows, rounded down: 2960 × 1125 / 1440
    // = 2312.5 gives 2312, and 2960 × 750 / 1440 gives 1541. A width of 1080 is below the higher
    // cap and stays.
    const std::tuple<const char*, Vector2Int, Vector2Int, bool> cases[] = {
        {"Adreno 640", {1440, 2960}, {1125, 2312}, true},
        {"llvmpipe", {1440, 2960}, {750, 1541}, false},
        {"apple", {1440, 2960}, {750, 1541}, false},
        {"Apple A12", {1080, 1920}, {1080, 1920}, true},
    };
    for (const auto& [graphics, native, capped, isHigh] : cases) {
        Restart();
        float ratio = 0;
        GameHooks::Instance().setShaderScreenRatio = [&](float value) { ratio = value; };
        Device::Current().graphicsName = graphics;
        Screen::Current().size = native;
        Game();
        EXPECT_EQ(Screen::Current().size, capped) << graphics;
        EXPECT_EQ(Game().SettingInfo().isHighScreenResolution, isHigh) << graphics;
        EXPECT_EQ(Game().SettingInfo().isHighGraphicMode, isHigh) << graphics;
        EXPECT_FLOAT_EQ(ratio, static_cast<float>(capped.x) / static_cast<float>(capped.y));
    }
}

TEST_F(StartUpTest, TheConsoleStartsInDevelopmentBuildsOnly)
{
    // The build kind is put back at the end, so the tests that follow see the one they started
    // with.
    const bool wasDevelopment = IsDevelopmentBuild();
    for (const bool isDevelopment : {false, true}) {
        Restart();
        PretendDevelopmentBuild(isDevelopment);
        bool hasStarted = false;
        GameHooks::Instance().startDebugConsole = [&] { hasStarted = true; };
        Game();
        EXPECT_EQ(hasStarted, isDevelopment);
    }
    PretendDevelopmentBuild(wasDevelopment);
}

TEST_F(StartUpTest, StartCallbacksRunOnceInOrderAndOneAddedByAnotherWaitsAStep)
{
    std::string order;
    OneShotEvent& event = Game().InitializedEvent();
    event.Add([&] {
        order += "a";
        // Added while the callbacks are running, so it must wait for the next step instead of
        // joining the current pass.
        event.Add([&] { order += "c"; });
    });
    // Disposed before the event fires, so its text must never appear.
    event.Add([&] { order += "removed"; }).Dispose();
    event.Add([&] { order += "b"; });

    ASSERT_TRUE(engine->StepUntil([&] { return !order.empty(); }, 2));
    EXPECT_EQ(order, "ab");
    engine->Step();
    EXPECT_EQ(order, "abc");
    // Further steps add nothing, which shows that callbacks are dropped once they have run.
    engine->Step(3);
    EXPECT_EQ(order, "abc");
}

} // namespace
} // namespace Sorvanta
