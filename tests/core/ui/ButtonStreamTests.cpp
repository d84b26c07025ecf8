/*
 * Taps, holds and drags are played on one button in the middle of a 300 unit square, and the
 * events of its click and long press streams are counted.
 */
#include "core/ui/UIComponentExtensions.h"
#include "support/UiFixture.h"

namespace CommonLibrary::UIComponentExtensions {
namespace {

class ButtonStreams : public UiFixture {
protected:
    Button& button = *Show(R"(<Object size="300"><Button/></Object>)").GetComponentInChildren<Button>();
    const Vector2 center = CenterOf(button.Object());
};

TEST_F(ButtonStreams, ThrottlesPassTheFirstClickAndDropTheNext)
{
    const int& byFrames = Count(OnClickAsObservableWithFrame(button, 30));
    const int& byTime = Count(OnClickAsObservableWithTime(button, 1));
    // The pauses add up to 25 frames and each tap takes 2, so the clicks come at frames 0, 10, 20
    // and 31. Dropped clicks do not restart the wait of 30.
    for (const int pause : {8, 8, 9, 0}) {
        Tap(center);
        Step(pause);
    }
    EXPECT_EQ(byFrames, 2) << "the fourth click came 31 frames after the first";
    EXPECT_EQ(byTime, 1);
    EXPECT_THROW(OnClickAsObservableWithFrame(button, -1), std::invalid_argument);
}

TEST_F(ButtonStreams, ALongPressFiresOnceAfterFifteenFramesAndIsNoTap)
{
    const int& longPresses = Count(OnLongPressAsObservable(button, 0.5f));
    const int& taps = Count(OnClickAsObservableSafety(button, 0.2f, 0.5f));
    Finger(TouchPhase::Began, center);
    // Half a second is 15 frames here, so 14 are just too few.
    Step(14);
    EXPECT_EQ(longPresses, 0);
    Step();
    EXPECT_EQ(longPresses, 1);
    Step(60);
    Finger(TouchPhase::Ended, center);
    EXPECT_EQ(taps, 0);

    Tap(center);
    // This tap follows too closely and is dropped.
    Tap(center);
    Step(30);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(ButtonStreams, AFingerThatDriftsIsNoLongPress)
{
    const int& longPresses = Count(OnLongPressAsObservable(button, 0.5f));
    Drag(center, center + Vector2(40, 0), 5, 30);
    EXPECT_EQ(longPresses, 0);
    // A drift of 20 is still a press, while 40 is not.
    Drag(center, center + Vector2(20, 0), 5, 30);
    EXPECT_EQ(longPresses, 1);

    Finger(TouchPhase::Began, center);
    // A press whose button goes away must not fire later.
    button.Object().Destroy();
    Step(30);
    EXPECT_EQ(longPresses, 1);
}

} // namespace
} // namespace CommonLibrary::UIComponentExtensions
