/*
 * Plays clips through one AudioSource and checks both the position it reports and the sound that
 * reaches a loopback device. Tests that listen open the loopback before they play, then step the
 * engine and look at the recording or at its envelope. The position test also runs without a
 * device, where the reported position has to advance just the same.
 */
#include "platform/audio/AudioSource.h"

#include "harness/SteppedEngine.h"
#include "platform/assets/Assets.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::Each;
using testing::FloatNear;

class AudioSourceTest : public testing::Test {
protected:
    float LatestLevel()
    {
        engine.StepSeconds(0.1f);
        return Loopback::Envelope(0).back();
    }

    // Members are built in the order of their declaration, so the engine must stand above the
    // source, whose object is created in it.
    Harness::SteppedEngine engine;
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
};

/// The parameter says whether there is a device.
class AudioPositionTest : public AudioSourceTest, public testing::WithParamInterface<bool> {};

TEST_P(AudioPositionTest, FollowsRealTimePitchAndLooping)
{
    constexpr int tolerance = 4;
    if (GetParam()) {
        ASSERT_TRUE(AudioDevice::Current().OpenLoopback());
    }
    // With scaled time at a standstill, the position can advance by real time alone.
    Time::SetScale(0);
    source.SetClip(Loopback::Tone("tone", 3));
    source.SetTimeSamples(1000);
    EXPECT_EQ(source.TimeSamples(), 1000);

    source.pitch = 2;
    source.loop = true;
    source.Play();
    engine.Step(60);
    EXPECT_NEAR(source.TimeSamples(), 1000 + 2 * Loopback::frequency, tolerance);
    // Two seconds at pitch 2 cover four seconds of sound; the clip has three, so the position
    // wraps to one second past its start.
    engine.Step(60);
    EXPECT_NEAR(source.TimeSamples(), 1000 + Loopback::frequency, tolerance);

    source.loop = false;
    // Slightly less than one second of playing time is left at pitch 2, so the source still plays
    // after 55 steps and has ended after 65.
    engine.Step(55);
    EXPECT_TRUE(source.IsPlaying());
    engine.Step(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioPositionTest, testing::Bool());

TEST_F(AudioSourceTest, StreamsAnOggSampleForSampleAcrossItsLoop)
{
    ASSERT_TRUE(AudioDevice::Current().OpenLoopback());
    const auto clip = Assets::Load<AudioClip>("music/Menu");
    ASSERT_EQ(clip->Frequency(), Loopback::frequency);
    const int start = clip->Samples() - Loopback::frequency;
    // Room for four seconds of two channels: one second up to the clip's end, then three from its
    // start.
    std::vector<int16_t> expected(2 * 4 * Loopback::frequency);
    const auto reader = clip->OpenReader();
    reader->Seek(start);
    // The first read stops at the end of the clip, and its count tells where the part after the
    // loop begins.
    const size_t beforeLoop = reader->Read(expected);
    reader->Seek(0);
    reader->Read(std::span(expected).subspan(beforeLoop));

    source.SetClip(clip);
    source.SetTimeSamples(start);
    source.loop = true;
    source.Play();
    engine.StepSeconds(4.1f);

    const auto& heard = AudioDevice::Current().Recording();
    float worst = 0;
    for (size_t i = 1000; i < expected.size(); ++i)
        worst = std::max(worst, std::abs(heard[i] - static_cast<float>(expected[i]) / 32768));
    // Without this check, a silent recording of a silent clip would pass the comparison.
    EXPECT_GT(std::ranges::max(heard), 0.05f);
    EXPECT_LT(worst, 0.001f);
}

TEST_F(AudioSourceTest, GoesOnAfterAFrameThatOutlastsItsQueue)
{
    ASSERT_TRUE(AudioDevice::Current().OpenLoopback());
    source.SetClip(Loopback::Tone("tone", 10));
    source.Play();
    // A single frame of four seconds, unlike the harness's short steps.
    engine.engine.Step(4);
    engine.StepSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Loopback::Envelope(4.1f), Each(FloatNear(1, 0.01f)));
}

TEST_F(AudioSourceTest, VolumeGroupAndDistanceScaleWhatIsHeard)
{
    ASSERT_TRUE(AudioDevice::Current().OpenLoopback());
    source.SetClip(Loopback::Tone("tone", 10));
    source.volume = 0.8f;
    source.Play();
    EXPECT_NEAR(LatestLevel(), 0.8f, 0.01f);

    source.mixerGroup = "Quiet";
    AudioDevice::Current().SetGroupVolume("Quiet", 0.5f);
    EXPECT_NEAR(LatestLevel(), 0.4f, 0.01f);

    source.spatialBlend = 1;
    source.maxDistance = 25;
    // At distance 13 of at most 25 half the level is left: 0.8 * 0.5 * 0.5 = 0.2.
    source.Object().SetPosition({0, 0, 13});
    EXPECT_NEAR(LatestLevel(), 0.2f, 0.01f);

    // The reference source is dead from here on; LatestLevel reads nothing but the recording.
    source.Object().Destroy();
    EXPECT_NEAR(LatestLevel(), 0, 0.01f);
}

TEST_F(AudioSourceTest, AMissingOrDamagedSoundIsLoggedAndPlaysAsSilence)
{
    engine.WriteAsset("sounds/Damaged.ogg", "OggS but nothing more");
    for (const char* name : {"Damaged", "Missing"}) {
        source.SetClip(Assets::Load<AudioClip>(name));
        ASSERT_TRUE(source.Clip());
        EXPECT_THAT(engine.log.Lines().back(), testing::HasSubstr(name));
        source.Play();
        EXPECT_TRUE(engine.StepUntil([&] { return !source.IsPlaying(); }));
    }
}

} // namespace
} // namespace Platform
