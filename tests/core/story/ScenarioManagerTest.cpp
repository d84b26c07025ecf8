/*
 * Story scripts are written as small assets, loaded, and played through the scenario manager, and
 * the canvas is then compared with what the rows asked for. Time moves when the play driver is
 * stepped, so each check depends on how many frames and taps came before it. Play passes a
 * callback that raises the fixture's completion counter, which is how the tests see that a story
 * ended, and how many times. The last test skips one story at frame after frame and plays another
 * right behind it to find leftovers.
 */
#include "core/story/ScenarioManager.h"

#include "driver/PlayDriver.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>

namespace CommonLibrary {
namespace {

using enum ScenarioScriptCommandType;
using testing::ElementsAre;
using testing::HasSubstr;

class ScenarioManagerTest : public testing::Test {
protected:
    Result<Asset<ScenarioScript>> Script(std::string_view rows)
    {
        // The running number keeps asset names apart, so a second script in the same test does not
        // overwrite or reuse the first.
        const std::string name = fmt::format("stories/Test{}", ++scriptCount);
        game.Engine().WriteAsset(name + ".xml", fmt::format("<ScenarioScript>{}</ScenarioScript>", rows));
        return Assets::TryLoad<ScenarioScript>(name);
    }

    void Play(const Asset<ScenarioScript>& script)
    {
        ScenarioManager::Instance().Play(script, [this] { ++completions; });
    }

    void Tap()
    {
        // The 16 frames afterwards let the next tap count. A test that needs a tap to come too
        // soon calls TapAt directly.
        game.TapAt({375, 700});
        game.Step(16);
    }

    template <class T>
    const T& Shown(std::string_view path)
    {
        return *game.WaitFor(path).GetComponent<T>();
    }

    Harness::PlayDriver game{{.firstScene = "Loading"}};
    int scriptCount = 0;
    int completions = 0;
};

TEST_F(ScenarioManagerTest, AScriptsRowsAreReadWithoutTheirIndentation)
{
    const auto script = Script(R"(<SetNpcChara slot="2" id="3" name="トバリ"/><CharaEmotion slot="2" emotion="Sleep"/>
        <Talk slot="2" type="Shout">
            一行目
            　二行目
        </Talk><SetNpcChara slot="1" id="1"/><SetNpcChara slot="1" id="3"/>)");
    ASSERT_TRUE(script) << script.Reason();
    // Plain spaces and line breaks around the text go, but the full-width space before the second
    // line is content and stays. Names become numbers here: Sleep is 8 and Shout is 2.
    EXPECT_THAT(std::span((*script)->scenarioCommandDataList).first(3),
                ElementsAre(ScenarioCommandData{SetNpcChara, 2, 3, "トバリ"}, ScenarioCommandData{CharaEmotion, 2, 8},
                            ScenarioCommandData{Talk, 2, 2, "一行目\n　二行目"}));
    // The rows name the ids 3, 1 and 3. Each is listed once, in the order of its first appearance.
    EXPECT_THAT((*script)->NpcCharaIds(), ElementsAre(3, 1));

    // The line feed puts the unknown row on the second line of the asset, which the reason has to
    // name.
    EXPECT_THAT(Script("\n<Dance/>").Reason(), HasSubstr(".xml:2"));
    EXPECT_THAT(Script(R"(<BattleCharaFace face="Smug"/>)").Reason(), HasSubstr("Smug"));
}

TEST_F(ScenarioManagerTest, OneTapShowsTheWholeTextAndTheNextGoesOn)
{
    Play(*Script(
        R"(<Talk slot="2">ながいながいながいながいながいながい台詞</Talk><Talk slot="2" type="Shout">𠮷だ</Talk>)"));
    const Text& speech = Shown<Text>("SpeechText");
    const auto isMirrored = [&] { return game.Find("Speech/Balloon")->LocalScale().x < 0; };
    game.Step(12);
    EXPECT_THAT(speech.visibleCharacters, testing::AllOf(testing::Ge(3), testing::Le(5)));
    EXPECT_TRUE(isMirrored());

    // The second tap comes too soon to count.
    game.TapAt({375, 700});
    Tap();
    EXPECT_THAT(speech.GetText(), HasSubstr("台詞"));
    // A negative count means that the text is no longer cut off at a number of characters.
    EXPECT_LT(speech.visibleCharacters, 0);

    // Two code points are typed well within the wait of a tap; their seven bytes would not be.
    Tap();
    // Both lines come from slot 2, so the mirroring depends on the type of the talk and not on the
    // slot alone.
    EXPECT_FALSE(isMirrored());
    EXPECT_TRUE(game.IsShown("ProceedMark"));
    Tap();
    game.StepSeconds(0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScenarioManagerTest, TheSlotsShowFacesEmotionsAndWhoSpeaks)
{
    Play(*Script(R"(<SetBattleChara slot="1" id="1"/><SetBattleChara slot="2" id="3"/>
        <BattleCharaFace slot="1" face="Smile"/><CharaEmotion slot="1" emotion="Surprise"/><Talk slot="2">あ</Talk>
        <BattleCharaFace slot="1" face="Normal"/><CharaEmotion slot="1" emotion="None"/><Talk slot="1">い</Talk>)"));
    game.StepSeconds(1);
    const Image& face = Shown<Image>("LeftSlot/Face");
    EXPECT_TRUE(face.IsEnabled());
    EXPECT_THAT(face.sprite->Path(), HasSubstr("LukaFaceSmile"));
    EXPECT_THAT(Shown<Image>("LeftSlot/EmotionIcon").sprite->Path(), HasSubstr("Surprise"));
    EXPECT_EQ(face.color, ScenarioCharaController::unfocusedCharaColor);

    // The rows between the two talks run on this tap. The Normal face and the None emotion switch
    // their pictures off, and the dimming moves to slot 2 because slot 1 now speaks.
    Tap();
    EXPECT_FALSE(face.IsEnabled());
    EXPECT_FALSE(game.IsShown("LeftSlot/Emotion"));
    EXPECT_EQ(Shown<Image>("RightSlot/Stand").color, ScenarioCharaController::unfocusedCharaColor);
}

TEST_F(ScenarioManagerTest, AStoryGoesOnPastMissingPicturesAndRowsThatDoNothing)
{
    // Built by hand rather than from text, so that it can hold a command value that has no name.
    Play(std::make_shared<ScenarioScript>(ScenarioScript{{
        {SetBattleChara, 1, 99},
        {BattleCharaFace, 1, 2},
        {SetSupportChara, 2, 99},
        {SetNpcChara, 2, 99},
        {CharaEmotion, 2, 99},
        {static_cast<ScenarioScriptCommandType>(9)},
        {Bgm},
        {Background},
        {Talk, 0},
    }}));
    // No tap is sent, so a talk in slot 0 must not wait for one.
    game.StepSeconds(1);
    EXPECT_EQ(completions, 1);
    // Four reports for nine rows: the face set on a slot whose picture is missing adds none of its
    // own.
    EXPECT_THAT(game.Engine().log.TakeErrors(),
                ElementsAre(HasSubstr("MenuCharaSprite_"), HasSubstr("SupportCharaSprite_"), HasSubstr("Npc99"),
                            HasSubstr("emotion 99")));
}

TEST_F(ScenarioManagerTest, ASkipAtAnyMomentEndsTheStoryOnceAndLeavesNothingForTheNext)
{
    const auto story = *Script(R"(<SetBattleChara slot="1" id="1" name="ルカ"/><CharaSlideIn slot="1"/>
        <BattleCharaFace slot="1" face="Smile"/><CharaEmotion slot="1" emotion="Joy"/><SetSupportChara slot="2" id="1" name="ポルカ"/>
        <CharaSlideIn slot="2"/><Talk slot="2">やあ</Talk><FadeOut/><Se/><Story>夜</Story><FadeIn/><CharaSlideOut slot="1"/>)");
    const auto next = *Script("<Story>つぎ</Story>");

    // Each round skips one frame later than the last. The loop ends when the story finishes by
    // itself before the skip is due.
    for (int skipFrame = 0;; ++skipFrame) {
        SCOPED_TRACE(skipFrame);
        completions = 0;
        Play(story);
        // Measured by the engine's frame count and not by rounds, so frames that pass during a tap
        // are counted too.
        for (const int64_t start = Time::Frame(); Time::Frame() < start + skipFrame;) {
            if (game.IsShown("ProceedMark"))
                game.TapAt({375, 700});
            game.Step();
        }
        if (completions > 0) {
            EXPECT_GT(skipFrame, 120) << "the story ended before its waits were over";
            break;
        }
        game.TapAt(game.Reach("StorySkip").ValueOr({-1, -1}));
        game.Step(20);
        ASSERT_EQ(completions, 1);
        ASSERT_FALSE(game.IsShown("StorySkip"));

        Play(next);
        game.Step(45);
        // Still 1: the skipped story must not complete again, and the next one is waiting for its
        // tap.
        ASSERT_EQ(completions, 1);
        ASSERT_EQ(game.TextOf("Messages"), "つぎ");
        ASSERT_FALSE(game.IsShown("Fade/Cover") || game.IsShown("Emotion"));
        // A std::string, because the picture's path is appended to it with a plus.
        for (const std::string slot : {"LeftSlot", "RightSlot"}) {
            ASSERT_EQ(Shown<CanvasGroup>(slot).alpha, 0);
            for (const char* picture : {"/Stand", "/Face", "/Support"})
                ASSERT_FALSE(Shown<Image>(slot + picture).IsEnabled());
        }
        Tap();
        game.Step(20);
        ASSERT_EQ(completions, 2);
    }
}

} // namespace
} // namespace CommonLibrary
