/*
 * Runs camera works on a real stage, frame by frame, and checks the rig, the callbacks, the
 * effects and the heroes' animations. Run writes a small XML file, loads it and starts it, and the
 * tests then step the engine and compare positions or the list of events. Callbacks only add text
 * to that list, so its order is the order of the calls. Nothing plays until the engine is stepped.
 */
#include "app/Game.h"
#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "battle/stage/camerawork/CameraWorkExecutor.h"
#include "battle/stage/camerawork/SimpleCameraWorkExecutor.h"
#include "battle/stage/characters/BattlePlayerCharaController.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/SoundManager.h"
#include "harness/SteppedEngine.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

#include <gmock/gmock.h>

namespace CameraWork {
namespace {

using Sorvanta::BattleParticleSourceType;
using testing::ElementsAre;

// Compares by distance instead of exactly, since a moving object is read at whole frames.
MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << "which is " << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 0.06f;
}

/// The rig and the two sides, with party slot 0 at (-1.4, 0, -2.5) and enemy slot 2 at (2, 0, 2.5), facing back.
class CameraWorkTest : public testing::Test, protected Harness::SteppedEngine {
protected:
    CameraWorkTest()
    {
        Sorvanta::InstallGame();
        stage = Instantiate(R"(<Object><Object use="stage/CameraRig"/><Object use="stage/Sides"/></Object>)");
        executor = stage->GetComponentInChildren<CameraWorkExecutor>();
        stock = stage->GetComponentInChildren<SimpleCameraWorkExecutor>();
        const auto& group = Sorvanta::CameraFocusTrManager::Instance()->FocusTrObjectGroup();
        stock->Initialize(group);
        // Passes callbacks that only take notes. A callback left out stays empty, and its action
        // must then do nothing.
        executor->Initialize(
            group,
            {.showSkillNameUI = [this](bool, int, bool) { events.push_back("name"); },
             .showDamageUI =
                 [this](const ReceiverInfos& shown) { events.push_back(fmt::format("damage {}", shown.size())); },
             .getEffectFromMaster = [](int, BattleParticleSourceType kind) -> Asset<Template> {
                 // One kind has no effect at all, to try that path. The others give an empty
                 // object named after the kind, such as AttackEffect, which the tests look up by
                 // name.
                 if (kind == BattleParticleSourceType::Option2)
                     return nullptr;
                 return *Template::Parse(fmt::format(R"(<Object name="{}Effect"/>)", NameOf(kind)));
             },
             .playCharaVoice = [this](int, VoiceType type) { events.emplace_back(NameOf(type)); },
             .setCharaTransparentAction =
                 [this](float value, float duration, bool isRealTime) {
                     events.push_back(fmt::format("transparent {} {} {}", value, duration, isRealTime));
                 }});
    }

    /// Starts a two-second run of party slot 0 against enemy slot 2.
    void Run(std::string_view actions, std::string_view attributes = "", ReceiverInfos receivers = {})
    {
        // A new file name for each run, so that a second run in a test does not read the first
        // one's content.
        const std::string path = fmt::format("cameraworks/Test{}.xml", ++runs);
        WriteAsset(path, fmt::format(R"(<CameraWorkObject actorFocusSide="Player" receiverFocusSide="Enemy"
            receiverFocusType="Singular" cameraWorkLength="2" {}>{}</CameraWorkObject>)",
                                     attributes, actions));
        const auto loaded = CameraWorkObject::Load(path);
        // Ends only this function when loading fails. The test itself goes on.
        ASSERT_TRUE(loaded) << loaded.Reason();
        executor->Execute(*loaded, {.receiverFocusIndex = 2, .receiverUIEffectList = std::move(receivers)},
                          [this](bool isSkipped) { events.push_back(isSkipped ? "skipped" : "ended"); });
    }

    /// Stands the first hero in a party slot, and gives what plays his motions.
    Animator& AddHero(int slot)
    {
        Sorvanta::ResourceLoadManager::Instance().player3DModelLoader.LoadAsset(*stage, 1);
        // Lets frames pass so that the load can finish before the view uses the model. The steps
        // after Init do the same for the Animator.
        Step(2);
        auto& view = *Sorvanta::CameraFocusTrManager::Instance()->PlayerCharaControllers()[slot];
        view.Init(1);
        Step(2);
        return *view.Chara3DModelController()->GetComponent<Animator>();
    }

    Vector3 Pos() const { return stage->Find("CameraPos")->Position(); }
    Vector3 Aim() const { return stage->Find("CameraAim")->Position(); }
    GameObject& Lens() const { return *stage->Find("MainCamera"); }
    Color Tint() const
    {
        return stage->Find("Filter")->GetComponent<MeshRenderer>()->SharedMaterial()->GetColor("_Color");
    }

    Ref<GameObject> stage;
    Ref<CameraWorkExecutor> executor;
    Ref<SimpleCameraWorkExecutor> stock;
    // What the callbacks reported, in the order of the calls.
    std::vector<std::string> events;
    int runs = 0;
};

TEST_F(CameraWorkTest, PlaysActionsOnTimeAndResetsTheRigAtTheEnd)
{
    // Start times of nested shots add up, so the inner name comes at 0.5 + 0.25 + 0.25 = 1 second.
    // The inactive action and the one placed at the full length of 2 seconds are not played. The
    // shake would last 5 seconds, so the end of the run has to cut it off.
    Run(R"(<Action type="DamageUI"/><Action type="SkillNameUI"/><Action type="SkillNameUI" isActive="false"/>
           <Action type="CameraFov" fieldOfView="30"/><Action type="CameraZRotate" cameraZAngle="20"/>
           <Action type="CameraShake" duration="5" cameraShakeStrength="1" isRealTime="true"/><Action type="TimeScale"/>
           <Shot at="0.5"><Shot at="0.25"><Action type="SkillNameUI" at="0.25"/></Shot></Shot>
           <Action type="SkillNameUI" at="2"/>)");
    // Starting a run plays nothing by itself, not even the actions at time 0.
    EXPECT_TRUE(events.empty());
    StepSeconds(0.9f);
    EXPECT_THAT(events, ElementsAre("damage 0", "name"));
    // Game time stands still from here, yet the later actions arrive, so the run is counted in
    // real time.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Lens().GetComponent<Camera>()->fieldOfView, 30);
    EXPECT_NEAR(Lens().LocalEulerAngles().z, 20, 0.01);
    EXPECT_NE(Lens().LocalPosition(), Vector3(0));

    // Passes the end, where the time scale, the field of view, the rotation and the shaken
    // position all return to rest.
    StepSeconds(3);
    EXPECT_THAT(events, ElementsAre("damage 0", "name", "name", "ended"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Lens().GetComponent<Camera>()->fieldOfView, 60);
    EXPECT_EQ(Lens().LocalRotation(), noRotation);
    EXPECT_EQ(Lens().LocalPosition(), Vector3(0));
}

TEST_F(CameraWorkTest, EachShowingCallsItsOwnCallbackWithTheValuesOfTheRun)
{
    const auto note = [this](std::string event) { events.push_back(std::move(event)); };
    // Replaces the callbacks of the fixture. They print their arguments, so a swapped or missing
    // value shows up in the text.
    executor->Initialize(
        Sorvanta::CameraFocusTrManager::Instance()->FocusTrObjectGroup(),
        {.showSkillNameUI =
             [=](bool isPlayer, int spellId, bool isAnotherSpace) {
                 note(fmt::format("name {} {} {}", isPlayer, spellId, isAnotherSpace));
             },
         .showSkillCutInUI = [=](int charaId,
                                 bool isSpecial) { note(fmt::format("cut-in {} {}", charaId, isSpecial)); },
         .showEnemySkillCutInUI = [=](int index) { note(fmt::format("enemy cut-in {}", index)); },
         .showBuffDebuffUI = [=](const ReceiverInfos& shown) { note(fmt::format("buffs {}", shown.size())); },
         .showSupportCharaCutIn = [=](int spellId) { note(fmt::format("support {}", spellId)); },
         .showBattleResult = [=] { note("result"); }});
    // The actor is an enemy here, hence the false in the name event and the index 1 in the enemy
    // cut-in.
    WriteAsset("cameraworks/Showings.xml", R"(<CameraWorkObject actorFocusSide="Enemy" isAnotherSpace="true">
        <Action type="SkillNameUI"/><Action type="SkillCutInUI"/><Action type="EnemySkillCutInUI"/>
        <Action type="BuffDebuffUI"/><Action type="SupportCharaCutIn"/><Action type="BattleResult"/>
        <Action type="DamageUI"/></CameraWorkObject>)");
    const auto loaded = CameraWorkObject::Load("cameraworks/Showings.xml");
    ASSERT_TRUE(loaded) << loaded.Reason();
    using enum Sorvanta::BattleReceiverEffectType;
    // Gives no callback for the end of the run, which must be allowed. Of the two records only the
    // buff reaches the buff display.
    executor->Execute(*loaded,
                      {.actorFocusIndex = 1,
                       .actorCharaId = 3,
                       .isAwaking = true,
                       .skillId = 77,
                       .receiverUIEffectList = {{.receiverEffectType = Buff}, {.receiverEffectType = HpDamage}}},
                      {});
    Step(2);
    // The damage pop-ups have no callback here, and show nothing.
    EXPECT_THAT(events, ElementsAre("name false 77 true", "cut-in 3 true", "enemy cut-in 1", "buffs 1", "support 77",
                                    "result"));
}

TEST_F(CameraWorkTest, MovesInTheFrameOfTheFocus)
{
    // Positions are relative to the focused unit, and the enemies face back, so x and z change
    // sign: (1, 1, 0) at (2, 0, 2.5) becomes (1, 1, 2.5). The 0.01 puts both ends of the circle
    // slightly in front of the unit, so the orbit passes in front of it.
    Run(R"(<Action type="SwitchFocusToReceiver" cameraPos="1 1 0" cameraAimPos="0 0 0"/>
           <Action type="CameraMove" cameraMoveType="Circle" cameraToPos="-1 1 0.01" cameraFromPos="1 1 0.01" duration="1"/>
           <Action type="CameraAimMove" cameraToPos="0 6 0" duration="1.5"/>
           <Action type="CameraMove" at="0.75" cameraToPos="3 2 1"/>)");
    Step(1);
    EXPECT_THAT(Pos(), IsAt(1, 1, 2.5));
    Step(30);
    EXPECT_THAT(Pos(), IsAt(2, 1, 1.5));
    // The second move has cancelled the orbit, and left the aim's move alone.
    Step(45);
    // The camera stands at (2 - 3, 2, 2.5 - 1). The aim has moved for 1.25 of its 1.5 seconds and
    // so has covered 5 of its 6 units.
    EXPECT_THAT(Pos(), IsAt(-1, 2, 1.5));
    EXPECT_THAT(Aim(), IsAt(2, 5, 2.5));

    // With the fixed camera the aim is measured from a base of its own, not from the focused unit.
    // That base is gone when the run ends.
    Run(R"(<Action type="SetCameraPosAndAim" cameraAimPos="0 0 6.046"/>)", R"(isPlayerSideCameraFixed="true")");
    Step(1);
    EXPECT_THAT(Aim(), IsAt(2, 0, 2.5));
    StepSeconds(3);
    // The first run was replaced before its end and does not report one.
    EXPECT_THAT(events, ElementsAre("ended"));
    EXPECT_FALSE(stage->Find("PlayerSideCameraBase"));
}

TEST_F(CameraWorkTest, ASkipShowsWhatIsDueAndLeavesNoTintOrFreeze)
{
    for (const std::string_view space : {"false", "true"}) {
        SCOPED_TRACE(space);
        events.clear();
        // The skip comes after 5 frames, before the actions that unfreeze time, fade the tint and
        // show the damage. All three must still take effect, or the game would stay red and
        // frozen.
        Run(R"(<Action type="TimeScale"/><Action type="CameraFilterColor" filterToColor="#FF0000"/>
               <Action type="TimeScale" at="1"/><Action type="CameraFilterColor" at="1" filterToColor="#00FF00"/>
               <Action type="CameraFilterColor" at="1.5" filterToColor="#00000000" duration="0.2"/>
               <Action type="DamageUI" at="1"/>)",
            fmt::format(R"(isAnotherSpace="{}")", space), {{.isAvoidance = true}, {}});
        Step(5);
        EXPECT_EQ(Tint(), Color::Hex(0xFF0000));
        executor->FinishImmediately(0);
        // A second skip changes nothing, and the end is still reported once.
        executor->FinishImmediately(0);
        StepSeconds(1.2f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Tint(), Color::Clear());
        EXPECT_FALSE(stage->Find("Filter")->IsActive());
        StepSeconds(2);
        // Of the two receivers one dodged, so the damage display gets a single record.
        EXPECT_THAT(events, ElementsAre("damage 1", "skipped"));
    }
}

TEST_F(CameraWorkTest, LeavingTheSceneInMidRunRestoresTheTimeScale)
{
    Run(R"(<Action type="TimeScale" timeScale="0.2"/>)");
    Step(2);
    // The time scale is global and outlives the stage, so a run that is destroyed midway has to
    // put it back.
    stage->Destroy();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CameraWorkTest, EachReceiverGetsTheEffectOfItsFirstRecord)
{
    using enum BattleParticleSourceType;
    // The records try one case each: a hit, a second record for the same enemy, a hero, a kind
    // without an effect, and an index with no unit. Only the first and the third leave an object.
    Run(R"(<Action type="Instantiate" side="Receiver" instantiatePos="0 1 0"/>)", R"(isAnotherSpace="true")",
        {{.index = 2},
         {.index = 2, .particleSourceType = Option1},
         {.isPlayer = true, .particleSourceType = Option1},
         {.index = 1, .particleSourceType = Option2},
         {.index = 7}});
    StepSeconds(3);
    const Ref<GameObject> hit = stage->Find("Enemy2/AttackEffect");
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->Position(), IsAt(2, 1, 2.5));
    // A run in the other space puts its effects on the cut scene layer.
    EXPECT_EQ(hit->layer, Layer::CutScene);
    EXPECT_TRUE(stage->Find("Party0/Option1Effect"));
    EXPECT_FALSE(stage->Find("Enemies/Option1Effect") || stage->Find("Enemy1/AttackEffect"));

    // The effect outlives the run, which ended after 2 seconds. Releasing the executor is what
    // destroys it.
    executor->Release();
    EXPECT_FALSE(hit);
}

TEST_F(CameraWorkTest, AChangeOfSpeedReachesItsSideAloneAndSurvivesASkip)
{
    const Animator& actor = AddHero(0);
    const Animator& receiver = AddHero(1);
    // The speed is set for the actor's side before both motions start, so he stands at the first
    // frame while the receiver moves.
    Run(R"(<Action type="AnimationSpeed" animationType="Magic" animationSpeed="0"/>
           <Action type="Animation" animationType="Magic"/><Action type="Animation" animationType="Magic" side="Receiver"/>
           <Action type="AnimationSpeed" at="1.9" animationType="Magic"/>)",
        "", {{.isPlayer = true, .index = 1}, {.index = 2}});
    StepSeconds(0.5f);
    EXPECT_EQ(actor.CurrentState().normalizedTime, 0);
    EXPECT_GT(receiver.CurrentState().normalizedTime, 0.1f);

    // The action at 1.9 seconds has not come yet. The skip must apply it, or the actor would stay
    // frozen in his motion.
    executor->FinishImmediately(0);
    StepSeconds(0.5f);
    EXPECT_EQ(actor.CurrentState().name, "Magic");
    EXPECT_GT(actor.CurrentState().normalizedTime, 0.1f);
}

TEST_F(CameraWorkTest, NobodyFlinchesWhoDodgedOrWasOnlyAided)
{
    const std::array heroes{&AddHero(0), &AddHero(1), &AddHero(2)};
    // Hero 0 only receives an aid. Hero 1 has a dodge followed by a hit, and the first record
    // decides. Hero 2 is simply hit and is the only one to flinch.
    Run(R"(<Action type="Animation" animationType="Damaged" side="Receiver"/>)", "",
        {{.isPlayer = true, .index = 0, .effectType = Sorvanta::BattleEffectType::Power},
         {.isPlayer = true, .index = 1, .isAvoidance = true},
         {.isPlayer = true, .index = 1},
         {.isPlayer = true, .index = 2}});
    Step(2);
    EXPECT_EQ(heroes[0]->CurrentState().name, "Default");
    EXPECT_EQ(heroes[1]->CurrentState().name, "Default");
    EXPECT_EQ(heroes[2]->CurrentState().name, "Damaged");
}

TEST_F(CameraWorkTest, VoicesAndTransparencyGoToTheOwnerUnlessTheVoiceHasItsOwnClip)
{
    // The first voice goes to the callback by its type. The second names a clip, so it plays
    // through the sound manager and makes no event. There is no hero on the stage, so the change
    // of face has nothing to act on.
    Run(R"(<Action type="Voice" voiceType="Win"/><Action type="Voice" clip="effects/Bell"/>
           <Action type="CharaTransparent" actionValue="0.25" duration="3" isRealTime="true"/>
           <Action type="ChangeCharaFace" textureName="Smile"/>)");
    Step(2);
    EXPECT_THAT(events, ElementsAre("Win", "transparent 0.25 3 true"));
    const auto sources = SoundManager::Instance().Object().GetComponentsInChildren<AudioSource>();
    EXPECT_EQ(std::ranges::count_if(sources, &AudioSource::IsPlaying), 1);
}

TEST_F(CameraWorkTest, TheCameraFollowsTheMarkersOfAnAnimationObject)
{
    // Marker A rises 3 units in 1.5 seconds, which is 2 units a second. B stands still, 1 unit in
    // front.
    WriteAsset("templates/Path.xml", R"(<Object name="Path">
        <Animator entry="Fly"><State name="Fly"><Track object="A" property="position.y" keys="0: 0; 1.5: 3"/></State></Animator>
        <Object name="A"/><Object name="B" position="0 0 1"/></Object>)");
    WriteAsset("templates/Rider.xml", R"(<Object name="Rider"/>)");
    // The rider is asked for before the object that holds its marker exists, and still has to end
    // up under B.
    Run(R"(<Action type="InstantiateOnAnimation" template="Rider" nullName="B"/>
           <Action type="AnimationObject" at="0.1" template="Path" cameraPosName="A" cameraAimName="A"/>
           <Action type="SwitchAnimationCamera" at="0.3" cameraAimName="B"/>
           <Action type="SwitchFocusToReceiver" at="1"/>)");
    StepSeconds(0.6f);
    // The object started at 0.1 seconds, so after half a second A is 1 unit up. The aim was
    // switched from A to B at 0.3 seconds.
    EXPECT_THAT(Pos(), IsAt(-1.4, 1, -2.5));
    EXPECT_THAT(Aim(), IsAt(-1.4, 0, -1.5));
    EXPECT_TRUE(stage->Find("B/Rider"));
    StepSeconds(0.6f);
    // The change of focus moves the whole object to the enemy, whose front points the other way:
    // 2.5 - 1 = 1.5.
    EXPECT_THAT(Aim(), IsAt(2, 0, 1.5));
    StepSeconds(0.6f);
    // Its animation was over at 1.6 seconds, and the object goes then, before the run ends.
    EXPECT_FALSE(stage->Find("Path"));
}

TEST_F(CameraWorkTest, AStockMoveTakesOverFromTheLastAndAlwaysCallsBack)
{
    using enum SimpleCameraWorkType;
    // Replaced after 5 frames, so its callback is dropped and never called.
    stock->Execute(BattleStart, 0, [this] { events.push_back("dropped"); });
    Step(5);
    stock->Execute(PlayerActionSelect, 2, [this] { events.push_back("arrived"); });
    StepSeconds(5);
    const Vector3 end = stock->CameraWorkObjectPack()->GetCameraWorkDataByType(PlayerActionSelect, 2)->toCameraPos;
    // The stored end is relative to the chosen slot, so the difference is the place of party slot
    // 2.
    EXPECT_THAT(Pos() - end, IsAt(1.4, 0, -2.5));

    // There is no such entry. The callback still comes, so a caller who waits for it is not stuck,
    // and one error is logged.
    stock->Execute(BattleIdle, 9, [this] { events.push_back("missing"); });
    Step(2);
    EXPECT_THAT(events, ElementsAre("arrived", "missing"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
} // namespace CameraWork
