/*
 * Exercises hero and enemy slots in an engine that advances frame by frame, then checks the
 * motion, face, material, particles or collider that results. AddSlot does the shared set-up and
 * leaves the new slot's 3D model in `model`. Motion, Skin, Face and After read that field, so they
 * describe the slot added last. When a test ends, the fixture's destructor fails it if the engine
 * has logged an error.
 */
#include "app/Game.h"
#include "battle/rules/BattleUnitState.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "battle/stage/characters/BattlePlayerCharaController.h"
#include "content/loading/ResourceLoadManager.h"
#include "harness/SteppedEngine.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"

#include <gmock/gmock.h>

using namespace Sorvanta;
using enum CharaAnimationType;

namespace {

constexpr int luka = 1;
constexpr int waterPuff = 1101;
constexpr int sentry = 1013;
constexpr int shadow = 1015;
constexpr int owl = 2001;

struct CharacterTest : testing::Test {
    CharacterTest() { RegisterComponents(); }
    ~CharacterTest() override { EXPECT_THAT(engine.log.Errors(), testing::IsEmpty()); }

    // The load comes before Init, with two frames between them, and one more frame runs before the
    // model is asked for. Each call overwrites `model`, so a test with several slots must check
    // one before adding the next.
    template <class Slot>
    Slot& AddSlot(std::string_view xml, auto& loader, int id)
    {
        Slot& slot = *engine.Instantiate(xml).GetComponent<Slot>();
        loader.LoadAsset(slot, id);
        engine.Step(2);
        slot.Init(id);
        engine.Step();
        model = slot.Chara3DModelController()->Object();
        return slot;
    }

    BattlePlayerCharaController& AddHero()
    {
        return AddSlot<BattlePlayerCharaController>(R"(<Object use="stage/PartySlot"/>)",
                                                    ResourceLoadManager::Instance().player3DModelLoader, luka);
    }

    BattleEnemyCharaController& AddEnemy(int imageId, int index = 0)
    {
        return AddSlot<BattleEnemyCharaController>(fmt::format(R"(<Object use="stage/EnemySlot" index="{}"/>)", index),
                                                   ResourceLoadManager::Instance().enemyLoader, imageId);
    }

    std::string_view Motion() const { return model->GetComponent<Animator>()->CurrentState().name; }
    const Asset<Material>& Skin() const { return model->GetComponentInChildren<MeshRenderer>()->SharedMaterial(); }

    // Recognises a face by comparing the worn texture with the Luka textures, so it suits the hero
    // alone. A texture outside the list gives "unknown".
    std::string Face() const
    {
        const auto worn = model->Find("face")->GetComponent<MeshRenderer>()->SharedMaterial()->GetTexture("_MainTex");
        for (const char* name : {"Normal", "Half", "Closed", "Smile", "Angry", "Hurt", "Sad", "Down"}) {
            if (worn == Assets::Load<Texture>(fmt::format("faces/Luka{}", name)))
                return name;
        }
        return "unknown";
    }

    /// The motion and the face after that long.
    std::string After(float seconds)
    {
        engine.StepSeconds(seconds);
        return fmt::format("{} {}", Motion(), Face());
    }

    Harness::SteppedEngine engine;
    Ref<GameObject> model;
};

TEST_F(CharacterTest, AOneShotMotionReturnsToTheIdleThatSuitsTheHerosHealth)
{
    auto& hero = AddHero();
    hero.PlayAnimation(Attack1);
    EXPECT_EQ(After(0.3f), "Attack1 Angry");
    EXPECT_EQ(After(2), "Default Normal");

    hero.SetSick(true);
    EXPECT_EQ(After(0.1f), "Sick Sad");
    // At a tenth of its speed the Damaged motion is still running after 2 seconds and has ended by
    // 10. It then returns to Sick instead of Default, because the hero is still sick.
    hero.Chara3DModelController()->ChangeAnimationSpeed(Damaged, 0.1f);
    hero.PlayAnimation(Damaged);
    EXPECT_EQ(After(2), "Damaged Hurt");
    EXPECT_EQ(After(8), "Sick Sad");
}

TEST_F(CharacterTest, AFallenHeroIgnoresEverythingButARevival)
{
    auto& hero = AddHero();
    hero.PlayAnimation(Magic);
    hero.SetAlive(false);
    // These requests come after the fall and must all be dropped, even the Magic that was already
    // playing when the hero fell.
    for (const CharaAnimationType motion : {Attack1, Attack2, Magic, Damaged, Sick, Win})
        hero.PlayAnimation(motion);
    EXPECT_EQ(After(7), "Stunned Down");

    // Revive is the one motion that a fallen hero accepts, and it is asked for before
    // SetAlive(true). Asked of a living hero, as after Win below, it must not interrupt the
    // current motion.
    hero.PlayAnimation(Revive);
    hero.SetAlive(true);
    EXPECT_EQ(After(0), "Default Normal");
    hero.PlayAnimation(Win);
    hero.PlayAnimation(Revive);
    EXPECT_EQ(After(1), "Win Smile");
}

TEST_F(CharacterTest, ABlinkTakesFiveFramesAndWipesOffANamedFace)
{
    auto& hero = AddHero();
    hero.PlayerChara3DModelController()->ChangeFace("Smile");
    hero.PlayerChara3DModelController()->ChangeFace("NoSuchFace");
    EXPECT_EQ(Face(), "Smile");
    // StepUntil stops on the first Half frame, so the loop starts from the second. The blink is
    // thus Half, Half, Closed, Closed, Half, and the face after it is Normal, not the Smile worn
    // before.
    ASSERT_TRUE(engine.StepUntil([&] { return Face() == "Half"; }, 6 * 60 + 1));
    for (const char* face : {"Half", "Closed", "Closed", "Half", "Normal"}) {
        engine.Step();
        EXPECT_EQ(Face(), face);
    }
}

TEST_F(CharacterTest, StatusParticlesFollowTheUnitAndDieOutWithIt)
{
    auto& hero = AddHero();
    // Lets 2 seconds pass first, so that an effect that was told to stop has time to die out
    // before the names are gathered.
    const auto playing = [&] {
        engine.StepSeconds(2);
        std::string names;
        for (const ParticleSystem* particles : hero.Object().GetComponentsInChildren<ParticleSystem>())
            names += particles->IsPlaying() ? particles->Object().name + ' ' : "";
        return names;
    };
    BattleUnitState unit{.hp = 1, .mp = 1, .isPlayer = true};
    unit.sickList.push_back({BattleEffectType::Poison, 3});
    unit.AddAwakingPoint(1000);
    EXPECT_EQ(playing(), "");
    // The poison stays in the list throughout, so it is the zero hp that silences the effects, and
    // hp 1 brings them back.
    for (const int hp : {1, 0, 1}) {
        unit.hp = hp;
        hero.UpdateParticleEffect(&unit);
        EXPECT_EQ(playing(), hp > 0 ? "Poison Awaking " : "");
    }
    hero.UpdateParticleEffect(nullptr);
    EXPECT_EQ(playing(), "");
}

TEST_F(CharacterTest, EnemiesLineUpByTheirNumberAndOnlyUsedSlotsCanBeTapped)
{
    // The outer index is the slot's number, the inner one the count of enemies from 0 to 4. With
    // two enemies, slots 0 and 1 stand at 1 and -1; with three, slots 0, 1 and 2 stand at 2, 0 and
    // -2. A count of 4 puts every slot at 0.
    const std::vector<std::vector<float>> xsByCount{
        {0, 0, 1, 2, 0}, {0, 0, -1, 0, 0}, {0, 0, -1, -2, 0}, {0, 0, 0, 0, 0}};
    for (int index = 0; const auto& xs : xsByCount) {
        auto& enemy = AddEnemy(waterPuff, index++);
        for (int count = 0; const float x : xs) {
            enemy.AdjustXPos(count++);
            EXPECT_EQ(enemy.Object().LocalPosition().x, x);
        }
        // The last count left this enemy at x = 0, in the path of the ray. Enemies of earlier
        // rounds are still on the stage, but their colliders are off, so the second ray must hit
        // nothing.
        EXPECT_EQ(Physics::Raycast({{0, 1, -5}})->collider->Object().tag, "Enemy");
        enemy.SetColliderEnabled(false);
        EXPECT_FALSE(Physics::Raycast({{0, 1, -5}}));
    }
}

TEST_F(CharacterTest, AnEnemyTakesItsRowsVariantOrTheNearestOne)
{
    const auto enemy = AddEnemy(waterPuff).EnemyChara3DModelController();
    const Color water = Skin()->GetColor("_MainColor");
    EXPECT_GT(water.b, water.r);
    // The variants end at 0 and 4: asking for 7 gives 4, and -1 gives 0.
    for (const auto& [asked, given] : {std::pair{7, 4}, {-1, 0}}) {
        enemy->Init(asked);
        EXPECT_EQ(enemy->SelectedModelInfoIndex(), given);
        EXPECT_NE(Skin()->GetColor("_MainColor"), water);
    }
}

TEST_F(CharacterTest, ABeatenEnemyFadesInItsOwnColoursAndARevivalBringsItBack)
{
    auto& enemy = AddEnemy(waterPuff);
    // Kept as a copy because Skin returns a reference to whatever the renderer holds now. The
    // material worn during the fade must match this one's colour, and the revival must put this
    // very material back.
    const Asset<Material> tinted = Skin();
    enemy.SetAlive(false);
    engine.StepSeconds(0.25f);
    EXPECT_NEAR(Skin()->GetFloat("_Alpha"), 0.5f, 0.05f);
    EXPECT_EQ(Skin()->GetColor("_MainColor"), tinted->GetColor("_MainColor"));
    engine.StepSeconds(0.35f);
    EXPECT_FALSE(model->IsActive());

    enemy.PlayAnimation(Revive);
    enemy.SetAlive(true);
    engine.StepSeconds(0.6f);
    EXPECT_TRUE(model->IsActive());
    EXPECT_EQ(Skin(), tinted);
    EXPECT_EQ(Motion(), "Idle");
}

TEST_F(CharacterTest, OnlyTheLatestFadeCallsBackAndItsCallbackMayReleaseTheModel)
{
    for (const int imageId : {waterPuff, sentry}) {
        auto& enemy = AddEnemy(imageId);
        // The second fade replaces the first, whose callback must then never run. The second
        // callback releases the model from inside the fade, and the slot must still take a
        // PlayAnimation afterwards.
        enemy.EnemyChara3DModelController()->Fade(false, [] { ADD_FAILURE(); });
        enemy.EnemyChara3DModelController()->Fade(true, [&] { enemy.Release(); });
        EXPECT_TRUE(model);
        engine.StepSeconds(0.6f);
        EXPECT_FALSE(model);
        enemy.PlayAnimation(Attack1);
    }
}

TEST_F(CharacterTest, TheOtherKindsOfEnemyPlayTheirOwnClipsAndStayWhenBeaten)
{
    for (const auto& [imageId, attack, beaten] : {std::tuple{sentry, "Attack", "Idle"}, {shadow, "Atk1", "Stunned"}}) {
        auto& enemy = AddEnemy(imageId);
        enemy.PlayAnimation(Attack1);
        EXPECT_EQ(Motion(), attack);
        enemy.SetAlive(false);
        // Far longer than the 0.6 seconds in which a beaten waterPuff disappears, so an active
        // model here really does stay.
        engine.StepSeconds(2);
        EXPECT_EQ(Motion(), beaten);
        EXPECT_TRUE(model->IsActive());
        EXPECT_FALSE(model->GetComponentInChildren<MeshRenderer>()->castsShadow);
    }
}

TEST_F(CharacterTest, AnEffectGrowsOnABoss)
{
    const auto scaleOn = [this](int imageId) {
        // The effect is placed on the enemy, and its overall scale shows what it takes over from
        // there.
        return Assets::Load<Template>("effects/Fire2")->Instantiate(AddEnemy(imageId).Object())->LossyScale().x;
    };
    EXPECT_EQ(scaleOn(waterPuff), 1);
    EXPECT_GT(scaleOn(owl), 1.2f);
}

} // namespace
