/*
 * Exercises streams, their operators, timers and coroutine tasks, mostly for what happens when
 * something ends while it is in use. Callbacks push numbers into the fixture's list, so one
 * sequence shows both what ran and in which order. The engine is stepped by hand, which makes
 * frame numbers exact.
 */
#include "harness/SteppedEngine.h"
#include "platform/streams/MessageBroker.h"
#include "platform/streams/Task.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

struct StreamTest : testing::Test {
    std::vector<int> seen;
    std::function<void(int)> see = [this](int value) { seen.push_back(value); };
    Harness::SteppedEngine game;
};

TEST_F(StreamTest, ASetMayBeClearedAndASubjectDestroyedFromInsideACallback)
{
    DisposableSet set;
    auto subject = std::make_unique<Subject<int>>();
    // The first emit clears the set, which removes this callback while it runs; the payload must
    // outlive that to yield 7. The plain subscriber from the set misses 1, and so does the one
    // added during the emit.
    subject
        ->Subscribe([&, payload = std::vector{7}] {
            set.Clear();
            subject->Subscribe(see);
            see(payload[0]);
        })
        .AddTo(set);
    subject->Subscribe(see).AddTo(set);
    subject->Emit(1);
    // The subscriber before this one sees 2; the one after it gets nothing, as the subject is
    // gone.
    subject->Subscribe([&] { subject.reset(); });
    subject->Subscribe(see);
    subject->Emit(2);

    EXPECT_THAT(seen, ElementsAre(7, 2));
}

TEST_F(StreamTest, OperatorsKeepTheirStatePerSubscription)
{
    // Of 0, 2, 4, 6 and 8, Skip drops 0 and Take ends after 4, giving 2, 4, -1. The second round
    // matches only if the counts start afresh.
    const Stream<int> evens = MessageBroker::Receive<int>().Where([](int n) { return n % 2 == 0; }).Skip(1).Take(2);
    for (int round = 0; round < 2; ++round) {
        evens.Subscribe(see, [this] { see(-1); });
        for (int n = 0; n < 10; ++n)
            MessageBroker::Publish(n);
    }
    EXPECT_THAT(seen, ElementsAre(2, 4, -1, 2, 4, -1));
}

TEST_F(StreamTest, AWatcherReportsTheFirstValueAtOnceAndThenOnlyChanges)
{
    int value = 1;
    Owner owner;
    owner.Watch([&] { return value; }, see);
    game.Step(2);
    value = 2;
    game.Step(2);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(StreamTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    const auto noteFrame = [this] { see(static_cast<int>(Time::Frame())); };
    Time::SetScale(0.5f);
    AfterSeconds(0.5f, true).Subscribe(noteFrame);
    AfterSeconds(0.5f).Subscribe(noteFrame);
    WhenAll({AfterFrames(70), AfterFrames(3), Stream<>::Empty()}).Subscribe(noteFrame);
    game.Step(100);
    // Half a real second is 30 frames; at half speed, half a game second takes 60. WhenAll waits
    // for its slowest part, and an empty stream counts as finished.
    EXPECT_THAT(seen, ElementsAre(30, 60, 70));
}

struct Counter : Owner {
    Task Count(int upTo, std::function<void(int)> report)
    {
        for (int n = 1; n <= upTo; ++n) {
            report(n);
            co_await AfterFrames(1);
        }
    }

    Task CountThenListen(Stream<int> stream, std::function<void(int)> report)
    {
        const Task counting = Count(2, report);
        co_await counting;
        // A stream that ends without a value yields an empty optional, hence -1.
        report((co_await Stream<int>::Empty()).value_or(-1));
        report(*co_await stream);
    }
};

TEST_F(StreamTest, ATaskAwaitsTasksAndStreams)
{
    Subject<int> subject;
    Counter counter;
    counter.CountThenListen(subject, see).Finished().Subscribe([this] { see(0); });
    game.Step(5);
    subject.Emit(9);
    EXPECT_THAT(seen, ElementsAre(1, 2, -1, 9, 0));
}

TEST_F(StreamTest, ATaskEndsWithItsOwnerItsHandleOrWhatItAwaits)
{
    auto counter = std::make_unique<Counter>();
    counter->Count(9, [&](int n) {
        see(n);
        if (n == 2)
            counter.reset();
    });
    game.Step(5);
    EXPECT_THAT(seen, ElementsAre(1, 2));

    Counter other;
    // The body runs up to its first await within the call, so 1 is reported before Dispose stops
    // the rest.
    other.Count(9, see).Dispose();
    auto subject = std::make_unique<Subject<int>>();
    const Task waiting = other.CountThenListen(*subject, [](int) {});
    game.Step(5);
    EXPECT_FALSE(waiting.IsDisposed());
    subject.reset();
    EXPECT_TRUE(waiting.IsDisposed());
    EXPECT_THAT(seen, ElementsAre(1, 2, 1));
}

} // namespace
