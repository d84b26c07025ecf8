/*
 * Runs the development scenes by themselves, without the title or home scene, and drives them as a
 * user would. StartIn makes the named scene the first one, restarts the game and waits for it to
 * settle, so a test begins on a finished scene. From there the tests tap rows and buttons or feed
 * raw keys and pointer positions, then compare shown texts, playing audio and object positions
 * with the data behind them. IsPlaying and LaidTiles read the live scene tree afresh at each call,
 * so their answers hold for the current frame alone.
 */
#include "play/PlayFixture.h"

#include "battle/rules/BattleModel.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/CharaVoiceInfo.h"
#include "core/audio/SoundManager.h"
#include "devtools/checks/Enemy3DModelCheckerManager.h"
#include "devtools/checks/TestScripts.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"

namespace Sorvanta {
namespace {

using testing::ElementsAre;

class CheckScenesTest : public PlayFixture {
protected:
    // The scenes are started under the development option, which the fixture must have before its
    // game starts.
    CheckScenesTest() : PlayFixture({.isDevelopment = true}) {}

    void StartIn(std::string scene)
    {
        // The option is read at a restart, so setting it without the Restart below would leave the
        // old scene running.
        game.options.firstScene = std::move(scene);
        game.Restart();
        game.Settle();
    }

    static bool IsPlaying(const Asset<AudioClip>& clip)
    {
        // Compares the clip as well as the playing state, since a source may still be playing an
        // earlier choice.
        return std::ranges::any_of(Scenes::Root().GetComponentsInChildren<AudioSource>(),
                                   [&](AudioSource* source) { return source->IsPlaying() && source->Clip() == clip; });
    }

    /// The names of the tiles that are down, from the nearest to the farthest, by their z.
    static std::map<float, std::string> LaidTiles()
    {
        // Keyed by z, so iteration runs from near to far. Two tiles at the same z would count as
        // one.
        std::map<float, std::string> tiles;
        for (const GameObject& object : Scenes::Active()->Children()) {
            // Tiles that are switched off stay among the children, so the name alone does not show
            // that a tile is down.
            if (object.IsActive() && object.name.ends_with("Tile"))
                tiles[object.Position().z] = object.name;
        }
        return tiles;
    }
};

TEST_F(CheckScenesTest, TheLauncherGoesStraightToAQuestThatIsNotOpenYet)
{
    StartIn("QuestLauncher");
    game.Tap("Areas/QuestRow[0]");
    // The second area must replace the rows of the first. Rows left behind would push the count
    // above 10 and shift the index tapped next.
    game.Tap("Areas/QuestRow[1]");
    EXPECT_EQ(game.FindAll("Quests/QuestRow").size(), 10u);
    game.Tap("Quests/QuestRow[3]");
    game.WaitFor("CommandRing");
    // Index 3 is the fourth row of the second area, which is quest 14.
    EXPECT_EQ(BattleModel::Instance().QuestData()->Id(), 14);
}

TEST_F(CheckScenesTest, TheEnemyCheckGoesRoundTheTableAndPlaysMotions)
{
    StartIn("EnemyCheck");
    EXPECT_EQ(game.TextOf("ImageId"), "ImageId:1001");
    game.Tap("Desk/Left");
    // One step left of the first entry wraps round to the end of the table, so the last entry is
    // expected. The step right then wraps back to the first.
    const auto& last = Tools::Enemy3DModelCheckerManager::EnemyResources().back();
    EXPECT_EQ(game.TextOf("ResourceName"), fmt::format("{} / {}", last.resourceName, last.subId));
    EXPECT_EQ(game.Find("CharaHolder")->Child(0).name, last.resourceName);
    game.Tap("Desk/Right");
    EXPECT_EQ(game.TextOf("ResourceName"), "DarkGhost1 / 0");
    // The previous model has to be gone by now. With two children, the search below could find the
    // animator of the wrong one.
    ASSERT_EQ(game.Find("CharaHolder")->ChildCount(), 1);

    // This reference is good until Die is tapped, because the model is removed after that motion.
    const Animator& animator = *game.Find("CharaHolder")->GetComponentInChildren<Animator>();
    for (const std::string motion : {"Attack", "Magic"}) {
        ASSERT_TRUE(game.TryTap("Motions/" + motion));
        game.Step(2);
        EXPECT_EQ(animator.CurrentState().name, motion);
    }
    game.Tap("Motions/Die");
    game.WaitUntilGone("CharaHolder/DarkGhost1");
}

TEST_F(CheckScenesTest, TheVoiceCheckPlaysTheChosenCharactersVoicesAndTracks)
{
    StartIn("VoiceCheck");
    ResourceLoadManager& loaders = ResourceLoadManager::Instance();
    // Taps the first voice and checks the list length too, so a list left from another character
    // fails even if a clip plays.
    const auto playsFirstVoiceOf = [&](int charaId) {
        game.TapAt(*game.Reach("Voices/VoiceRow[0]"));
        const auto& voices = loaders.charaVoiceLoader.Get(charaId)->voiceInfoList;
        return game.FindAll("Voices/VoiceRow").size() == voices.size() && IsPlaying(voices.front().voice.clip);
    };
    EXPECT_TRUE(playsFirstVoiceOf(1));
    game.Tap("Charas/VoiceRow[2]");
    // Rows count from 0, so row 2 is character 3.
    EXPECT_TRUE(playsFirstVoiceOf(3));
    // The reference turns false once its row is destroyed, which tells a kept list from one
    // rebuilt with equal content.
    const Ref<GameObject> row = game.Find("Voices/VoiceRow");
    game.Tap("Charas/VoiceRow[2]");
    EXPECT_TRUE(row) << "the same character keeps its list";

    game.Tap("Tracks/VoiceRow[1]");
    EXPECT_TRUE(IsPlaying(loaders.bgmLoader.Get(1002)->bgm));
    game.Tap("Volume");
    EXPECT_TRUE(game.IsShown("SoundSettingsPopup"));
}

TEST_F(CheckScenesTest, TheTestScriptsFollowTheFrameTheKeysAndThePointer)
{
    game.options.screen = {750, 2400};
    StartIn("TestScripts");
    game.Step(60);
    const DebugConsole::Label label = Scenes::Active()->GetComponentInChildren<FPSDisplay>()->CurrentLabel();
    // At 60 frames a second a frame lasts 1000 / 60 = 16.7 ms.
    EXPECT_EQ(label.text, "16.7 ms (60 fps)");
    EXPECT_EQ(label.area.Size(), Vector2(750, 48));
    EXPECT_EQ(label.fontSize, 120);

    for (const Key key : {Key::Right, Key::Down}) {
        Input::FeedKey(key, true);
        game.Step(5);
        Input::FeedKey(key, false);
    }
    // Five frames with a key held turn the spinner 20 degrees, 4 a frame, and the two keys turn it
    // about different axes. The tolerance takes up float rounding.
    EXPECT_LT(glm::distance(game.Find("Spinner")->LocalEulerAngles(), Vector3(20, 20, 0)), 0.01f);

    const GameObject& follower = *game.Find("Follower");
    const Vector3 before = follower.LocalPosition();
    Input::FeedPointer(Vector2(Screen::Current().size) / 2.0f);
    game.Step();
    // The pointer alone moves nothing; the follower reacts once the button is held.
    EXPECT_EQ(follower.LocalPosition(), before);
    Input::FeedKey(Key::MouseLeft, true);
    game.Step();
    // The pointer is at the middle of the screen, so the follower should have the camera's x and y
    // and keep its own z.
    const Vector3 aheadOfCamera(Vector2(Camera::Main()->Object().LocalPosition()), before.z);
    EXPECT_LT(glm::distance(follower.LocalPosition(), aheadOfCamera), 0.01f);
}

TEST_F(CheckScenesTest, MoveKeepsUnlikeTilesAheadAndCopesWithOneOrNone)
{
    StartIn("TestScripts");
    game.StepSeconds(20);
    const auto tiles = LaidTiles();
    ASSERT_EQ(tiles.size(), 4u);
    // The last key is the farthest tile, which must lie 50 to 100 ahead of the mover.
    EXPECT_NEAR(tiles.rbegin()->first, game.Find("Mover")->Position().z + 75, 25);
    // Compares the names of neighbours along z; reaching the end means that no two in a row are
    // alike.
    EXPECT_EQ(std::ranges::adjacent_find(tiles, {}, [](const auto& tile) { return tile.second; }), tiles.end());

    const auto layWith = [this](std::string_view names) {
        // Clears the scene first, or tiles from the previous run would be counted with the new
        // ones.
        Scenes::Active()->DestroyChildren();
        (*Template::Parse(fmt::format(R"(<Object><Move tiles="{}"/></Object>)", names)))->Instantiate();
        game.Step(3);
        return LaidTiles();
    };
    using testing::Pair;
    // With a single kind there is no unlike tile to pick, so it has to repeat, 50 apart, instead
    // of searching for ever.
    EXPECT_THAT(layWith("debug/MarshTile"), ElementsAre(Pair(0, "MarshTile"), Pair(50, "MarshTile")));
    EXPECT_THAT(layWith(""), testing::IsEmpty());
}

} // namespace
} // namespace Sorvanta
