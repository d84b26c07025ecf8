/*
 * Plays the development scene for checking motions and camera work in battle. Press taps a button
 * of its menu, and Play follows the camera work that a button starts until the menu returns,
 * counting pop-ups on the way. Heroes and Motions read the models on stage in one pass through
 * OfEachHero, so their lists share the same order. A test that lets camera work run notes the sky
 * beforehand and hands it to ExpectTheStageAtRest, which tells whether the stage was put back.
 */
#include "play/PlayFixture.h"

#include "battle/stage/characters/PlayerChara3DModelController.h"
#include "devtools/prototype/BattleProtoModel.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/input/Input.h"

namespace Sorvanta {
namespace {

using testing::Each;
using testing::ElementsAre;

class MotionCheckTest : public PlayFixture {
protected:
    MotionCheckTest() : PlayFixture({.firstScene = "BattleSample", .isDevelopment = true})
    {
        game.WaitFor("MotionCheck/Menu");
        game.Settle();
    }

    std::vector<std::string> OfEachHero(const std::function<std::string(GameObject&)>& read)
    {
        std::vector<std::string> values;
        // Starts from the parent shared by the party slots, so the heroes come in slot order, and
        // swapped models are found without knowing their names.
        for (auto* model : game.Find("Party0")->Parent()->GetComponentsInChildren<PlayerChara3DModelController>())
            values.push_back(read(model->Object()));
        return values;
    }

    std::vector<std::string> Heroes()
    {
        return OfEachHero([](GameObject& hero) { return hero.name; });
    }

    std::vector<std::string> Motions()
    {
        return OfEachHero(
            [](GameObject& hero) { return std::string(hero.GetComponentInChildren<Animator>()->CurrentState().name); });
    }

    void Press(std::string_view button)
    {
        // A failed ASSERT leaves only this function, not the test that called it, so the button's
        // name is added to the message.
        ASSERT_TRUE(game.TryTap(fmt::format("MotionCheck/{}", button))) << button;
        game.Step(2);
    }

    /// Plays a button's camera work to its end, and gives the most pop-ups of that name that showed at once.
    size_t Play(std::string_view button, std::string_view popUp)
    {
        Press(button);
        // The menu is still on screen just after the press. Without this wait the next one would
        // see it and end at once.
        game.WaitUntilGone("MotionCheck/Menu");
        size_t most = 0;
        const auto isOver = [&] {
            // The count is taken at each look and the highest is kept, because the pop-ups are
            // gone again by the time the menu returns.
            most = std::max(most, game.FindAll(fmt::format("MotionCheck/Widgets/{}", popUp)).size());
            return game.IsShown("MotionCheck/Menu");
        };
        game.WaitUntil(isOver, "the menu to come back");
        // Gives the heroes time to fall back to their resting motion, which callers check next.
        game.StepSeconds(1.5f);
        return most;
    }

    void ExpectTheStageAtRest(const Asset<Material>& sky)
    {
        EXPECT_EQ(RenderSettings::Current().skybox, sky);
        // During a cut scene the camera draws the CutScene layer alone, so that mask must not
        // remain. The slots must be back on the default layer and turned the right way as well.
        EXPECT_NE(Camera::Main()->cullingMask, LayerMask(Layer::CutScene));
        for (const char* slot : {"Party0", "Enemy0", "Enemy1", "Enemy2"}) {
            EXPECT_EQ(game.Find(slot)->layer, Layer::Default) << slot;
            EXPECT_EQ(game.Find(slot)->LocalRotation(), noRotation) << slot;
        }
    }

    // The camera's offset from a slot, which makes views of different characters comparable.
    Vector3 FromHero(std::string_view slot) { return game.Find("CameraPos")->Position() - game.Find(slot)->Position(); }
};

TEST_F(MotionCheckTest, EveryCameraWorkShowsItsPopUpsAndPutsTheStageBack)
{
    const Asset<Material> sky = RenderSettings::Current().skybox;
    game.Tap("WorksTab");
    const std::tuple<const char*, const char*, size_t> cases[]{
        {"Strike", "Damage", 1},       {"Shot", "Damage", 1},        {"SpellCard", "Damage", 3},
        {"Awaken", "Damage", 3},       {"Heal", "Damage", 3},        {"Buff", "BuffDebuff", 3},
        {"Debuff", "BuffDebuff", 3},   {"EnemyStrike", "Damage", 1}, {"EnemyShot", "Damage", 1},
        {"EnemySpecial", "Damage", 3}, {"WinPose", "ResultWin", 1}};
    // The numbers are pop-ups showing at once: a strike hits one target and gives 1, while healing
    // covers the party and gives 3.
    for (const auto& [button, popUp, count] : cases) {
        SCOPED_TRACE(button);
        EXPECT_EQ(Play(button, popUp), count);
        ExpectTheStageAtRest(sky);
        EXPECT_THAT(Motions(), Each("Default"));
    }
    game.WaitUntilGone("ResultWin", 300);

    game.Tap("Fall");
    game.Tap("Actor");
    Play("EnemyStrike", "Damage");
    // Camera work returns a fallen hero to Stunned, not to Default; the other two go back to rest.
    EXPECT_THAT(Motions(), ElementsAre("Default", "Stunned", "Default"));
}

TEST_F(MotionCheckTest, ACutSceneSurvivesASecondPressASkipAndAChangeOfMode)
{
    const Asset<Material> sky = RenderSettings::Current().skybox;
    game.Tap("WorksTab");
    Press("Awaken");
    // Pressed before the menu has gone. The mask below shows that the cut scene still runs and the
    // strike did not take its place.
    Press("EnemyStrike");
    game.WaitUntilGone("MotionCheck/Menu");
    EXPECT_EQ(Camera::Main()->cullingMask, LayerMask(Layer::CutScene));
    Press("Skip");
    game.WaitFor("MotionCheck/Menu", 60);
    ExpectTheStageAtRest(sky);

    game.Tap("Awaken");
    // Changes mode in the middle of the cut scene. The stage must be restored even so, and Strike
    // must still play normally afterwards.
    game.Tap("ToPrototype");
    game.Tap("ToMotions");
    ExpectTheStageAtRest(sky);
    EXPECT_EQ(Play("Strike", "Damage"), 1u);
}

TEST_F(MotionCheckTest, SwappedHeroesTakeTheMotionsAndComeBackWithTheScene)
{
    game.Tap("CastTab");
    for (const char* button : {"Pick1", "Pick1", "Pick3", "Pick4", "Pick2", "NextEnemies"})
        game.Tap(button);
    EXPECT_THAT(Heroes(), ElementsAre("Neri", "Mimosa", "Luka"));
    // The ids stand in the same order as the models: 3 is Neri, 4 is Mimosa and 1 is Luka.
    EXPECT_THAT(BattleProto::BattleProtoModel::Instance().DeckCharaIdList(), ElementsAre(3, 4, 1));
    game.WaitFor("Enemy0/DarkGhost2");
    // The first press moves on from the first hero to the second, and the third press wraps round
    // to the first.
    for (const char* name : {"ミモザ", "ルカ", "ネリ"}) {
        Press("Actor");
        EXPECT_EQ(game.TextOf("Actor/Name"), name);
    }

    game.Tap("MotionsTab");
    const std::pair<const char*, const char*> motions[]{
        {"Attack1", "Attack1"}, {"Attack2", "Attack2"}, {"Magic", "Magic"}, {"Damaged", "Damaged"},
        {"Stunned", "Stunned"}, {"Cheer", "Win"},       {"Idle", "Sick"},   {"Idle", "Default"}};
    for (const auto& [button, motion] : motions) {
        Press(button);
        EXPECT_THAT(Motions(), Each(motion));
    }

    Shortcuts::TapConsole(game, "Scenes");
    Shortcuts::TapConsole(game, "BattleSample");
    // The scene has been loaded anew, so the swapped party must come from the model and not from
    // objects on the stage.
    EXPECT_THAT(Heroes(), ElementsAre("Neri", "Mimosa", "Luka"));
}

TEST_F(MotionCheckTest, TheCameraOrbitsZoomsAndReplaysStockMoves)
{
    game.Tap("CameraTab");
    Press("Focus");
    const Vector3 first = FromHero("Party0");
    // Focus steps through the slots and returns to the first, keeping the same offset from
    // whichever it looks at.
    for (const char* slot : {"Party1", "Party2", "Enemy1", "Party0"}) {
        Press("Focus");
        EXPECT_LT(glm::distance(FromHero(slot), first), 0.001f) << slot;
    }

    // 225 pixels are a quarter of a turn.
    game.DragFrom({400, 550}, {-225, 0}, 10);
    // A quarter of a turn about the vertical axis moves the sideways offset into depth, so z now
    // has the value x had.
    EXPECT_NEAR(FromHero("Party0").z, first.x, 0.01f);
    // This second finger rests at 200 while the first goes from 300 to 310, widening the gap from
    // 100 to 110 pixels. That brings the camera about 0.5 nearer. It must be down before the drag
    // begins, or the drag would turn the view.
    Input::FeedTouch(1, TouchPhase::Began, {200, 550});
    game.DragFrom({300, 550}, {10, 0}, 10);
    Input::FeedTouch(1, TouchPhase::Ended, {200, 550});
    game.Step(2);
    EXPECT_NEAR(glm::length(Vector2(FromHero("Party0").x, FromHero("Party0").z)), first.x - 0.5f, 0.15f);

    game.Tap("StockMoves");
    game.Tap("SimpleCameraTestItem[3]");
    game.StepSeconds(3);
    const Vector3 chosen = FromHero("Party0");
    // Moves the camera well away first, so that ending at the chosen spot again can only be the
    // work of the replay.
    game.Tap("Focus");
    EXPECT_GT(glm::distance(FromHero("Party0"), chosen), 0.5f);
    game.Tap("Again");
    game.StepSeconds(3);
    EXPECT_LT(glm::distance(FromHero("Party0"), chosen), 0.01f);
}

} // namespace
} // namespace Sorvanta
