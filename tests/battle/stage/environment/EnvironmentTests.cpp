/*
 * Builds a small stage of a camera and scenery, then checks how environments, cut-scene skies and
 * battle or home fields replace one another on it. Requests are answered over later frames, so the
 * tests ask, step the engine and then look at the render settings, the child objects and
 * `completions`, which the shared `count` callback raises. Several tests make a second request
 * before the first is answered, to pin down which result stands and which callbacks still run.
 */
#include "app/Game.h"
#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/environment/FieldManager.h"
#include "battle/stage/environment/ImageEffectManager.h"
#include "battle/stage/environment/PostProcessPencil.h"
#include "core/state/GameManager.h"
#include "harness/SteppedEngine.h"
#include "platform/assets/Assets.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/system/Screen.h"

#include <gmock/gmock.h>

using namespace Sorvanta;

namespace {

struct EnvironmentTest : testing::Test {
    EnvironmentTest() { RegisterComponents(); }
    // A test that provokes an error on purpose has to remove it with TakeErrors, or this check
    // fails it.
    ~EnvironmentTest() override { EXPECT_THAT(engine.log.Errors(), testing::IsEmpty()); }

    EnvironmentManager& BuildStage()
    {
        // Both parts hang under one parent, so a test can search them through `stage` or destroy
        // them together.
        stage = engine.Instantiate(R"(<Object><Object use="stage/MainCamera"/><Object use="stage/Scenery"/></Object>)");
        engine.Step();
        return *EnvironmentManager::Instance();
    }

    static Asset<Material> Sky(const std::string& name) { return Assets::Load<Material>("skies/" + name); }
    static const Asset<Material>& Skybox() { return RenderSettings::Current().skybox; }

    Harness::SteppedEngine engine;
    Ref<GameObject> stage;
    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(EnvironmentTest, EveryTypeDrawsUnderBothGraphicsSettings)
{
    EnvironmentManager& manager = BuildStage();
    Screen::Current().size = {45, 80};
    std::set<std::string> skyColors;
    for (const bool isHigh : {false, true}) {
        GameManager::Instance().SettingInfo().isHighGraphicMode = isHigh;
        manager.UpdateProcedural();
        ImageEffectManager::Instance()->UpdatePostProcessPencilActive();
        EXPECT_EQ(stage->GetComponentInChildren<Sample::PostProcessPencil>()->IsEnabled(), isHigh);
        // The first member of the enum is left out. The remaining twelve, under two settings, give
        // the 24 completions expected below.
        for (const EnvironmentType type : MembersOf<EnvironmentType>() | std::views::drop(1)) {
            manager.SetEnvironment(type, count);
            engine.Step(2);
            // Exactly one child means that the previous type's effect has gone. The next line
            // relies on it, since it reads Child(0).
            ASSERT_EQ(manager.Object().ChildCount(), 1);
            EXPECT_GT(manager.Object().Child(0).GetComponent<ParticleSystem>()->ParticleCount(), 0);
            const Pixel top = Renderer::Instance().Capture().At(40, 0);
            skyColors.insert(fmt::format("{} {} {}", top.r, top.g, top.b));
        }
    }
    EXPECT_EQ(completions, 24);
    EXPECT_GE(skyColors.size(), 20);
}

TEST_F(EnvironmentTest, TheGraphicsSettingPicksThePresetAndLoadingAlwaysCompletes)
{
    // Written before the stage is built, so that the stage finds these settings. Night has no
    // entry, the low preset names no sky, and the high preset names one that cannot be loaded.
    engine.WriteAsset("environments/All.xml", R"(<EnvironmentSetting><SettingElement type="Noon">
        <HighQualityPreset fogColor="#FFFFFF" fogStart="1" fogEnd="90" skyBoxMaterialName="Lost" effectTemplateTr="weather/Rain"/>
        <LowQualityPreset fogColor="#FFFFFF" fogStart="1" fogEnd="30"/></SettingElement></EnvironmentSetting>)");
    EnvironmentManager& manager = BuildStage();
    manager.SetEnvironment(EnvironmentType::Night, count);
    EXPECT_FALSE(RenderSettings::Current().fog);
    manager.SetEnvironment(EnvironmentType::Noon, count);
    EXPECT_EQ(RenderSettings::Current().fogEnd, 30);

    GameManager::Instance().SettingInfo().isHighGraphicMode = true;
    // Applies the new graphics setting to the current environment: fogEnd goes from 30 to 90
    // without another SetEnvironment.
    manager.UpdateProcedural();
    EXPECT_EQ(RenderSettings::Current().fogEnd, 90);
    manager.SetEnvironment(EnvironmentType::Noon, count);
    engine.Step(2);
    // Night without an entry, Noon without a sky and Noon with a failing sky each report
    // completion once.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(manager.Object().ChildCount(), 1);
    EXPECT_THAT(engine.log.TakeErrors(), testing::Contains(testing::HasSubstr("Lost")));
}

TEST_F(EnvironmentTest, ALateSkyDoesNotReplaceANewerOne)
{
    EnvironmentManager& manager = BuildStage();
    // Noon is shown once beforehand, so its sky can be ready sooner than Night's when both are
    // asked for below. Night must not replace it on arrival, yet its callback still runs, which
    // makes two completions.
    manager.SetEnvironment(EnvironmentType::Noon);
    engine.Step(2);
    manager.SetEnvironment(EnvironmentType::Night, count);
    manager.SetEnvironment(EnvironmentType::Noon, count);
    engine.Step(2);
    EXPECT_EQ(Skybox(), Sky("Noon"));
    EXPECT_EQ(completions, 2);
}

TEST_F(EnvironmentTest, ACutSceneGivesBackTheSkyThatItFound)
{
    EnvironmentManager& manager = BuildStage();
    RenderSettings::Current().skybox = Sky("Noon");
    // With no cut scene under way this must leave Noon in place; otherwise the next switch would
    // store the wrong sky.
    manager.RestoreFromCutSceneSkybox();
    manager.SwitchToCutSceneSkybox();
    // A second switch during a cut scene is ignored: CutScene stays up, and the stored sky remains
    // Noon.
    manager.SwitchToCutSceneSkybox(Sky("Night"));
    EXPECT_EQ(Skybox(), Sky("CutScene"));
    manager.RestoreFromCutSceneSkybox();
    EXPECT_EQ(Skybox(), Sky("Noon"));
    manager.SwitchToCutSceneSkybox(Sky("Night"));
    EXPECT_EQ(Skybox(), Sky("Night"));
}

TEST_F(EnvironmentTest, OnlyTheLatestFieldStandsAndEveryRequestIsAnswered)
{
    BuildStage();
    FieldManager& fields = *FieldManager::Instance();
    Ref<HomeFieldController> home;
    fields.SetBattleField(2, count);
    // Replaces battle field 2 before it has arrived. The older request is still answered, but a
    // single field stands.
    fields.SetHomeField(1, [&](Ref<HomeFieldController> field) { home = field; });
    engine.Step(2);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->Object().Parent()->ChildCount(), 1);

    fields.SetBattleField(12, count);
    engine.Step(2);
    EXPECT_FALSE(home);
    EXPECT_THAT(engine.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("BattleField12")));

    // The stage goes before this request is answered, so its callback never runs and the total
    // stays at 2, from fields 2 and 12.
    fields.SetBattleField(3, count);
    stage->Destroy();
    engine.Step(2);
    EXPECT_EQ(completions, 2);
}

} // namespace
