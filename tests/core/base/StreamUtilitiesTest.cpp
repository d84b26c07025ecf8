/*
 * Checks helpers that turn timers, counters, delays and animator states into streams bound to a
 * game object. A test either plays a stream for a fixed number of frames and compares its values
 * as text, or records events with their frame numbers. Both forms also note the completion, since
 * ending without a value is part of what is being checked.
 */
#include "core/base/AnimatorExtension.h"
#include "core/base/ComponentExtension.h"
#include "core/base/TimedStreamExtensions.h"
#include "harness/SteppedEngine.h"

#include <gmock/gmock.h>

using namespace CommonLibrary;
using namespace CommonLibrary::TimedStreamExtensions;
using testing::ElementsAre;

namespace {

struct StreamUtilitiesTest : testing::Test {
    /// Writes down the stream's values as "frame:value", and its completion as "frame:end".
    template <class T>
    void Record(const Stream<T>& stream)
    {
        // The callbacks write to the fixture, so a recorded stream may go on after this method
        // returns.
        stream.Subscribe(
            [this](const T& value) {
                if constexpr (std::is_arithmetic_v<T>)
                    events.push_back(fmt::format("{}:{}", Time::Frame(), value));
                else
                    events.push_back(fmt::format("{}:event", Time::Frame()));
            },
            [this] { events.push_back(fmt::format("{}:end", Time::Frame())); });
    }

    /// What the stream gives over eight frames of a quarter of a second.
    template <class T>
    std::string Play(const Stream<T>& stream)
    {
        std::vector<std::string> given;
        // These callbacks refer to a local list, so a stream given to this method must complete
        // within the eight frames, that is within two seconds of unscaled time.
        stream.Subscribe([&](const T& value) { given.push_back(fmt::format("{}", value)); },
                         [&] { given.emplace_back("end"); });
        for (int frame = 0; frame < 8; ++frame)
            game.engine.Step(0.25f);
        return fmt::format("{}", fmt::join(given, " "));
    }

    // Members are destroyed in reverse order, so the list outlives the engine and can still take
    // an event that comes while the engine shuts down.
    std::vector<std::string> events;
    Harness::SteppedEngine game;
    Ref<GameObject> owner = GameObject::Create("Owner");
};

// With frames of 0.25 s a one-second counter gives three values, and the fourth frame reaches the
// duration and brings the end in place of a value. A timer of 0.6 s likewise ends on the frame
// that reaches 0.75.
TEST_F(StreamUtilitiesTest, CountersCompleteAtTheirDurationWithoutTheEndValue)
{
    EXPECT_EQ(Play(CountupAsObservable(*owner, 1)), "0.25 0.5 0.75 end");
    EXPECT_EQ(Play(CountupAsObservable(*owner, 0)), "end");
    EXPECT_EQ(Play(TimerAsObservable(*owner, 0.6f)), "0.25 0.5 end");
    EXPECT_EQ(Play(NumberCountAsObservable(*owner, 10.0f, 2.0f, 1)), "8 6 4 end");
    EXPECT_EQ(Play(NumberCountAsObservable(*owner, int64_t{0}, int64_t{100}, 1)), "25 50 75 end");
    // At a quarter of the way, easing in gives 32 * 0.25² = 2, and easing out gives 32 * (1 -
    // 0.75²) = 14. Easing both ways gives 32 * (3 * 0.25² - 2 * 0.25³) = 5.
    EXPECT_EQ(Play(TweenAsObservable(*owner, 0, 32, 1, TweenEaseType::EaseIn)), "2 8 18 end");
    EXPECT_EQ(Play(TweenAsObservable(*owner, 0, 32, 1, TweenEaseType::EaseOut)), "14 24 30 end");
    EXPECT_EQ(Play(TweenAsObservable(*owner, 0, 32, 1, TweenEaseType::EaseInOut)), "5 16 27 end");

    Time::SetScale(2);
    EXPECT_EQ(Play(CountupAsObservable(*owner, 1)), "0.5 end");
    // The last argument makes the counter ignore the time scale, so doubled game time changes
    // nothing.
    EXPECT_EQ(Play(CountupAsObservable(*owner, 1, true)), "0.25 0.5 0.75 end");
}

TEST_F(StreamUtilitiesTest, DelaysDieWithTheirOwner)
{
    // This stream is kept without a subscriber until its owner is gone. Subscribing then completes
    // it at once, on frame 70, with no event.
    const Stream<> late = ComponentExtension::DelayFrame(*owner, 1);
    Record(ComponentExtension::DelayFrame(*owner, 3));
    // Half a second is 30 frames, but the owner dies after 10, so this delay reports neither an
    // event nor an end.
    Record(ComponentExtension::DelayTime(*owner, 0.5f));
    game.Step(10);
    owner->Destroy();
    game.Step(60);
    Record(late);
    EXPECT_THAT(events, ElementsAre("3:event", "3:end", "70:end"));
}

// The "Hide" state lasts 0.2 s, or 12 frames, and its end is reported on frame 13. Switching an
// animator off after two frames completes its stream on frame 3 without an event, and it also
// keeps DestroyWhenFinished from removing the object.
TEST_F(StreamUtilitiesTest, AStatesEndIsReportedOnceUnlessItsAnimatorIsSwitchedOff)
{
    const auto make = [this] {
        return Ref(game.Instantiate(R"(<Object><Animator entry="Show"><State name="Show" duration="0.1"/>
                                       <State name="Hide" duration="0.2"/></Animator></Object>)")
                       .GetComponent<Animator>());
    };
    const Ref<Animator> played = make();
    const Ref<Animator> finished = make();
    const Ref<Animator> stopped = make();
    Record(AnimatorExtension::PlayAsObservable(*played, "Hide"));
    Record(AnimatorExtension::EndAsObservable(*stopped, "Show"));
    AnimatorExtension::DestroyWhenFinished(*finished);
    AnimatorExtension::DestroyWhenFinished(*stopped);
    game.Step(2);
    stopped->SetEnabled(false);
    game.Step(30);

    EXPECT_THAT(events, ElementsAre("3:end", "13:event", "13:end"));
    // A Ref turns false when its object has been destroyed, so these two lines tell the finished
    // animator from the one that was switched off.
    EXPECT_FALSE(finished);
    EXPECT_TRUE(stopped);
}

} // namespace
