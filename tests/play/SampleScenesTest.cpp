/*
 * Covers the development scenes beside the game: moving between them, the weathers, the option
 * popup, swapping models, the orbiting camera, and the camera and story tests. Each test starts in
 * the battle sample and works through its buttons or directly on the components that The() finds
 * in the scene. Two tests load another scene themselves.
 */
#include "core/define/Define.h"
#include "core/scenes/LoadingScene.h"
#include "core/story/QuestScenarioInfo.h"
#include "core/ui/popups/PopupManager.h"
#include "devtools/prototype/BattleProtoCharaControllers.h"
#include "devtools/samples/SampleCameraController.h"
#include "devtools/samples/SimpleCameraTestPopup.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/ShaderProperties.h"
#include "platform/graphics/models/SpringBone.h"
#include "play/SampleFixture.h"

namespace Sample {
namespace {

using CameraStatus = SampleCameraController::CameraStatus;
using SampleScenes = SampleFixture;

// Allows a hundredth of a unit between the points, as the positions come from floating-point sums.
MATCHER_P(IsAt, point, "")
{
    return glm::distance(arg, point) < 0.01f;
}

TEST_F(SampleScenes, LeadToEachOtherAndShowEveryWeather)
{
    // The narrower width is 70 percent of the full one: 750 * 0.7 = 525.
    EXPECT_EQ(Screen::Current().size.x, Define::IsHighSpecGpu() ? 750 : 525);
    game.Tap("ToHome");
    game.Tap("ToView");
    EXPECT_FALSE(game.IsShown("Weathers"));
    EXPECT_FALSE(LoadingModel::Instance().TakeRequest()) << "the game's own moves would end up here";

    game.Tap("ToWeather");
    // A set drops duplicates, so a weather that failed to change the sky, or shared one with
    // another, would bring the count below 12.
    std::set<Asset<Material>> skies;
    for (const EnvironmentType type : MembersOf<EnvironmentType>()) {
        if (type != EnvironmentType::None) {
            game.Tap(NameOf(type));
            skies.insert(RenderSettings::Current().skybox);
        }
    }
    EXPECT_EQ(skies.size(), 12);

    game.Tap("ToBattle");
    game.Tap("ToPrototype");
    game.WaitFor("CommandRing");
}

TEST_F(SampleScenes, OptionsOutlastTheirPopupUntilTheNextOpens)
{
    game.Tap("Options");
    game.Tap("NoOutline");
    game.Tap("SpringBones");
    game.Tap("BattleProtoOptionPopup/Close");
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("IGNORE_OUTLINE"));
    EXPECT_FALSE(The<SpringBone>("Party2").IsEnabled());

    // Opening the popup puts both options back, so the settings last only from its closing to its
    // next opening.
    game.Tap("Options");
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("IGNORE_OUTLINE"));
    EXPECT_TRUE(The<SpringBone>("Party2").IsEnabled());
}

TEST_F(SampleScenes, SlotsSwapTheirModels)
{
    auto& enemy = The<BattleProto::BattleProtoEnemyCharaController>();
    std::vector<std::string> looks;
    for (int i = 0; i < 5; ++i) {
        // The callback reads the controller once the new model is in place. The index steps from 1
        // to 4 and wraps to 0, while the two model names take turns.
        enemy.SwitchInfo([&] {
            const auto model = enemy.Chara3DModelController();
            looks.push_back(fmt::format("{} {}", model->Object().name, model->SelectedModelInfoIndex()));
        });
        game.StepSeconds(3);
    }
    EXPECT_THAT(looks,
                testing::ElementsAre("DarkGhost2 1", "DarkGhost1 2", "DarkGhost2 3", "DarkGhost1 4", "DarkGhost2 0"));

    auto& chara = The<BattleProto::BattleProtoPlayerCharaController>();
    // The second reload comes before a frame has passed since the first. Only the later model may
    // stay, as the single child of its slot.
    chara.ReloadChara(2);
    chara.ReloadChara(4);
    game.Step(2);
    ASSERT_EQ(chara.Object().ChildCount(), 1);
    EXPECT_EQ(chara.Chara3DModelController()->Object().name, "Mimosa");
}

TEST_F(SampleScenes, TheCameraOrbitsWithinLimitsAndComesBack)
{
    auto& camera = The<SampleCameraController>();
    const GameObject& marker = game.WaitFor("CameraRig/CameraPos");
    const Vector3 start = marker.Position();
    // No character is in focus yet, so the call must leave the marker where it is.
    camera.MoveCameraWhenFocusMode(1, 1, 1);
    EXPECT_THAT(marker.Position(), IsAt(start));

    camera.SwitchFocusChara(CameraStatus::Player2Focus);
    // Inputs this large run into the limits: the marker stops 3.6 above Party1 and 5 along z from
    // it.
    camera.MoveCameraWhenFocusMode(4.5f, 9, -99);
    const Vector3 orbit = game.WaitFor("Party1").Position() + Vector3(0, 3.6f, 5);
    EXPECT_THAT(marker.Position(), IsAt(orbit));
    game.Step();
    // The camera follows the marker gradually, covering a fifth of the way in one step.
    EXPECT_THAT(camera.Object().Position(), IsAt(Lerp(start, orbit, 0.2f)));

    camera.SetCameraAsAutoMoving();
    game.Step();
    // Going back is not eased: after one step the camera is at its starting point.
    EXPECT_THAT(camera.Object().Position(), IsAt(start));
}

TEST_F(SampleScenes, TheStockMovePopupReportsOnceItHasClosed)
{
    std::vector<std::string> chosen;
    PopupManager::Instance().Open<SimpleCameraTestPopup>()->SetUp([&](auto type, int index) {
        // The report must come after the popup has gone, so that the receiver is free to open
        // another.
        EXPECT_FALSE(PopupManager::Instance().HasActivePopup());
        chosen.push_back(fmt::format("{} {}", NameOf(type), index));
    });
    game.Tap("'PlayerActionSelect'[1]");
    // Also proves that the callback ran, exactly once; otherwise the check inside it could be
    // passed over unnoticed.
    EXPECT_THAT(chosen, testing::ElementsAre("PlayerActionSelect 1"));
}

TEST_F(SampleScenes, TheCameraTestTakesEachPose)
{
    Scenes::Load("CameraTest", Scenes::Mode::Single);
    // Each pose is compared with the marker of the same number in the scene, not with fixed
    // coordinates.
    for (const int pose : {3, 2, 1}) {
        game.Tap(fmt::format("Pose{}", pose));
        EXPECT_THAT(Camera::Main()->Object().Position(),
                    IsAt(game.WaitFor(fmt::format("CameraPos{}", pose)).Position()));
    }
}

TEST_F(SampleScenes, TheStoryTestPlaysItsSamplesAndTheCatalogue)
{
    Scenes::Load("ScenarioTest", Scenes::Mode::Single);
    // The first pair is spelled out because the list's element type is deduced from it; bare
    // braces could not supply one.
    for (const auto& [button, words] : {std::pair{"SampleStory", "'芝居のけいこ'"}, {"BattleStory", "'親玉'"}}) {
        game.Tap(button);
        game.WaitFor(words);
        game.Tap("StorySkip");
    }
    // The catalogue has one row for each scenario, so an added scenario needs no change here.
    EXPECT_EQ(game.FindAll("QuestRow").size(), QuestScenarioInfo::Instance().questScenarios.size());
    game.Tap("'Prologue'");
    game.WaitFor("StorySkip");
}

} // namespace
} // namespace Sample
