/*
 * Steps an engine by hand, frame by frame, and checks which clips the sound manager leaves
 * audible, at what volume and at what position. Music with loop points is covered most closely:
 * two sources hand over to each other shortly before the loop's end, and requests, stops and
 * volume changes must hold at whatever moment they come. The fixture registers the components and
 * owns the engine, while the managers and settings are reached through singletons. Sound effects,
 * voices, delayed effect sounds and the prepared effect manager follow the same pattern of acting,
 * stepping and then looking at the sources.
 */
#include "core/audio/SoundManager.h"

#include "app/Game.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/SoundEffectManager.h"
#include "core/audio/VoiceManager.h"
#include "core/state/GameManager.h"
#include "harness/SteppedEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/Clock.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::Each;
using testing::FloatNear;

// Both lengths are positions in seconds within the clip. Leaving both at 0 means there are no loop
// points and the whole clip repeats.
Asset<BgmDataAsset> Track(std::string name, float seconds, float introLength, float endLength, float volume = 1)
{
    return std::make_shared<BgmDataAsset>(
        BgmDataAsset{Loopback::Tone(std::move(name), seconds), introLength, endLength, volume});
}

class SoundManagerTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so the engine already exists when the
    // components are registered.
    SoundManagerTest() { RegisterComponents(); }

    static SoundManager& Sounds() { return SoundManager::Instance(); }
    // The volume tests rest on the defaults found here: a track of volume 1 is expected to sound
    // at 0.5.
    static SettingInfo& Settings() { return GameManager::Instance().SettingInfo(); }

    /// The clips of all sources that can be heard.
    static std::vector<std::string> Audible()
    {
        std::vector<std::string> names;
        for (const AudioSource* source : Sounds().Object().GetComponentsInChildren<AudioSource>()) {
            // A source can be playing at volume 0, so both conditions are needed to tell what is
            // really heard.
            if (source->IsPlaying() && source->volume > 0)
                names.push_back(source->Clip()->Name());
        }
        return names;
    }

    // Step of this wrapper counts frames and StepSeconds counts seconds, whereas Step of the inner
    // engine takes the length of a single frame in seconds.
    Harness::SteppedEngine engine;
};

// Four hundred frames of 0.0231 s make 9.24 s, enough for the track with loop points to pass them
// several times and for the one-second clip to repeat about nine times.
TEST_F(SoundManagerTest, LoopsAreHeardWithoutAGap)
{
    ASSERT_TRUE(AudioDevice::Current().OpenLoopback());
    for (const auto& track : {Track("points", 3, 0.5f, 2.5f), Track("whole", 1, 0, 0)}) {
        const auto start = static_cast<float>(Time::RealElapsed());
        Sounds().PlayBgm(track);
        // A frame length that shares no rhythm with the tone: sources that are out of step would cancel each other.
        for (int frame = 0; frame < 400; ++frame)
            engine.engine.Step(0.0231f);
        // The first 1.2 s are left out because they hold the fade-in and, for the second track,
        // the change from the first. After that a gap or a doubled source would push the envelope
        // away from 0.5.
        EXPECT_THAT(Loopback::Envelope(start + 1.2f), Each(FloatNear(0.5f, 0.02f))) << track->bgm->Name();
    }
}

// With 44100 samples a second, the hand-over is due at 3 - 0.25 = 2.75 s, which is sample 121275.
// The other source then starts at 1 - 0.25 = 0.75 s, which is sample 33075, so both reach their
// loop points together.
TEST_F(SoundManagerTest, TheSourcesTakeTurnsAQuarterSecondBeforeTheLoopPoints)
{
    AudioSource& main = Sounds().PlayBgm(Track("a", 4, 1, 3));
    main.SetTimeSamples(121275 - 1);
    // A frame of length zero runs the check without moving the position, which makes the boundary
    // exact to one sample.
    engine.engine.Step(0);
    EXPECT_EQ(&Sounds().CurrentBgmSrc(), &main);

    main.SetTimeSamples(121275);
    engine.engine.Step(0);
    EXPECT_EQ(&Sounds().TheOtherBgmSrc(), &main);
    EXPECT_EQ(Sounds().CurrentBgmSrc().TimeSamples(), 33075);
    // The old source goes on during the cross-fade and must have stopped once that is over.
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(main.IsPlaying());
}

TEST_F(SoundManagerTest, ASlowLoadDoesNotReplaceMusicThatWasAskedForLater)
{
    auto& loader = ResourceLoadManager::Instance().bgmLoader;
    // The win music is loaded ahead, so its later request can be met at once while the menu music
    // is still loading. When the menu music arrives, it must notice that it is no longer wanted.
    loader.LoadAsset(Sounds(), Define::BGM_WIN_ID);
    engine.Step(2);
    Sounds().LoadAndPlayBgm(Sounds(), Define::BGM_MENU_ID);
    Sounds().LoadAndPlayBgm(Sounds(), Define::BGM_WIN_ID);
    engine.StepSeconds(1.5f);
    EXPECT_THAT(Audible(), testing::ElementsAre(loader.Get(Define::BGM_WIN_ID)->bgm->Name()));
}

// The loop starts at 0, so a quarter of a second before it would be -0.25 s, a position that no
// clip has. The 5 s frame is longer than the whole 2 s clip and jumps over both the hand-over at
// 1.65 s and the clip's end.
TEST_F(SoundManagerTest, MusicSurvivesALongFrameAndALoopPointAtItsVeryStart)
{
    Sounds().PlayBgm(Track("a", 2, 0, 1.9f));
    for (const float longFrame : {0.0f, 5.0f}) {
        engine.engine.Step(longFrame);
        engine.StepSeconds(3);
        // Contains is used because two sources may carry the same clip in a cross-fade, which
        // would list the name twice.
        EXPECT_THAT(Audible(), testing::Contains("a"));
    }
}

// The first track hands over at 1.5 - 0.25 = 1.25 s, or frame 75 at 60 frames a second, so waits
// of 0 to 147 frames fall before, in and after that moment. The remainder by 45 varies the second
// wait independently of the first.
TEST_F(SoundManagerTest, TheLastRequestWinsWheneverItIsMade)
{
    const auto first = Track("first", 2, 0.5f, 1.5f);
    const auto whole = Track("whole", 1, 0, 0);
    const auto last = Track("last", 9, 1, 8);
    // The waits sweep through the fade-in, the lead-up to the loop and its cross-fade.
    for (int wait = 0; wait < 150; wait += 7) {
        Sounds().PlayBgm(first);
        engine.Step(wait);
        Sounds().PlayBgm(whole);
        engine.Step(wait % 45);
        Sounds().PlayBgm(last);
        // Setting the volume while the fade-in has just begun must neither cut the fade short for
        // good nor leave the track at a wrong level.
        Sounds().ChangeBgmVolume(1);
        engine.StepSeconds(1.5f);
        // A single name proves that the sources of both earlier tracks have fallen silent.
        ASSERT_THAT(Audible(), testing::ElementsAre("last")) << wait;
        EXPECT_FLOAT_EQ(Sounds().CurrentBgmSrc().volume, 0.5f);
    }
}

// Game time stands still here, yet the music has to move on, since it does not follow the time
// scale.
TEST_F(SoundManagerTest, ATrackKeepsPlayingThroughRepeatedRequestsAndVolumeChanges)
{
    Time::SetScale(0);
    for (const auto& track : {Track("points", 9, 1, 8, 0.8f), Track("whole", 9, 0, 0, 0.8f)}) {
        const AudioSource& source = Sounds().PlayBgm(track);
        engine.Step(45);
        const int position = source.TimeSamples();
        Settings().bgmVolume = 0.4f;
        Sounds().ChangeBgmVolume(1);
        // The setting of 0.4 times the track's own 0.8 gives 0.32.
        EXPECT_FLOAT_EQ(source.volume, 0.32f);

        // Asking for the track that is already playing must not restart it. Sixty frames later the
        // position has grown by one second of samples, give or take two.
        Sounds().PlayBgm(track, 0.1f);
        engine.Step(60);
        EXPECT_FLOAT_EQ(source.volume, 0.32f);
        EXPECT_NEAR(source.TimeSamples(), position + Loopback::frequency, 2);
    }
}

TEST_F(SoundManagerTest, StoppedMusicStaysStopped)
{
    Sounds().PlayBgm(Track("a", 2, 0.5f, 1.5f));
    // The hand-over began at 1.25 s, so at 1.4 s both sources are in their cross-fade and the stop
    // has to reach the two of them.
    engine.StepSeconds(1.4f);
    int stops = 0;
    Sounds().StopBgm([&] { ++stops; });
    engine.StepSeconds(3);
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(Audible(), testing::IsEmpty());
}

// This form takes a SoundData without loop points. Its fade stands still while the time scale is
// 0, so the second clip cannot take over until time runs again, and by then the first has been
// asked for once more.
TEST_F(SoundManagerTest, TheSimpleFormFadesInGameTimeAndItsLastRequestWins)
{
    const SoundData first{.clip = Loopback::Tone("first", 1), .isLoop = true, .localVolume = 0.8f, .fadeOutTime = 0.5f};
    const SoundData second{.clip = Loopback::Tone("second", 1), .isLoop = true};
    Sounds().PlayBgm(first);

    Time::SetScale(0);
    Sounds().PlayBgm(second);
    engine.StepSeconds(1);
    EXPECT_THAT(Audible(), testing::ElementsAre("first"));
    // The level is the clip's localVolume of 0.8 alone, in contrast to the tracks above, which are
    // scaled by the setting.
    EXPECT_FLOAT_EQ(Sounds().CurrentBgmSrc().volume, 0.8f);

    Time::SetScale(1);
    Sounds().PlayBgm(first);
    engine.StepSeconds(1);
    EXPECT_THAT(Audible(), testing::ElementsAre("first"));
}

// The brief sound ends after 0.1 s and its channel is then reused for a voice. Volume and mixer
// group must both be set anew, or the voice would inherit 0.3 and the group "Cave".
TEST_F(SoundManagerTest, AFreedChannelTakesAllOfItsNextSoundsSettings)
{
    const SoundData brief{.clip = Loopback::Tone("brief", 0.1f), .localMixerGroup = "Cave", .localVolume = 0.6f};
    const SoundData lasting{.clip = Loopback::Tone("lasting", 2), .localVolume = 0.1f};
    const AudioSource& channel = Sounds().PlaySe(brief);
    // The local volume of 0.6 is halved by the setting.
    EXPECT_FLOAT_EQ(channel.volume, 0.3f);
    EXPECT_NE(&Sounds().PlaySe(lasting), &channel);

    engine.StepSeconds(0.2f);
    EXPECT_EQ(&Sounds().PlayVoice(lasting), &channel);
    // A voice is expected at 0.5 although the clip's localVolume is 0.1, so that value does not
    // count for voices.
    EXPECT_FLOAT_EQ(channel.volume, 0.5f);
    EXPECT_EQ(channel.mixerGroup, "");
}

// One sound out of four requests is expected: the first comes before the set is loaded, None has
// no clip, and the last follows the release. A voice that has already begun is not cut off by the
// release.
TEST_F(SoundManagerTest, VoicesPlayOnlyWhileTheirSetIsLoaded)
{
    VoiceManager& voices = VoiceManager::Instance();
    voices.PlayVoice(1, VoiceType::Win);
    ResourceLoadManager::Instance().charaVoiceLoader.LoadAsset(Sounds(), 1);
    engine.Step(2);
    voices.PlayVoice(1, VoiceType::None);
    voices.PlayVoice(1, VoiceType::Win);
    voices.Release();
    voices.PlayVoice(1, VoiceType::Attack);
    EXPECT_THAT(Audible(), testing::ElementsAre(testing::HasSubstr("LukaWin")));
}

// A delay of 15 frames at thirty a second is half a second, which is 30 frames at the high rate
// used here. The second delay of 16 would end at frame 32, but its effect is destroyed at frame
// 30, so it stays silent while the sound already started plays on.
TEST_F(SoundManagerTest, AnEffectsDelayIsAuthoredAtThirtyFramesAndDiesWithIt)
{
    Settings().isHighFrameRate = true;
    GameManager::Instance().SetTargetFrameRate(true);
    GameObject& effect = engine.Instantiate(R"(<Object><ParticleSe playTimingType="OnEnabled">
        <SoundPlayInfo delayFrame="15" clip="effects/Fire"/><SoundPlayInfo delayFrame="16" clip="effects/Water"/>
        </ParticleSe></Object>)");
    engine.Step(29);
    EXPECT_THAT(Audible(), testing::IsEmpty());
    engine.Step(1);
    effect.Destroy();
    engine.Step(5);
    EXPECT_THAT(Audible(), testing::ElementsAre(testing::HasSubstr("Fire")));
}

// Prepare returns before the manager exists, and the instance appears with the next frame. A
// second call must find it and add no other copy.
TEST_F(SoundManagerTest, EffectsPreparedAheadAreMadeOnceAfterTheirTemplateHasLoaded)
{
    SoundEffectManager::Prepare();
    EXPECT_FALSE(SoundEffectManager::IsValid());
    engine.Step();
    ASSERT_TRUE(SoundEffectManager::IsValid());
    const SoundEffectManager* made = &SoundEffectManager::Instance();
    SoundEffectManager::Prepare();
    engine.Step();
    EXPECT_EQ(&SoundEffectManager::Instance(), made);
    EXPECT_EQ(Scenes::Persistent().GetComponentsInChildren<SoundEffectManager>().size(), 1);
}

} // namespace
} // namespace Sorvanta
