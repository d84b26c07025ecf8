/*
 * Drives buttons, toggles, sliders and text fields with simulated touches and keys. Each test
 * shows a canvas from XML, feeds input at screen positions and reads the control's state or a
 * running count of its events. Those counts are held by reference, so they go on rising as later
 * input arrives.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "support/UiFixture.h"

namespace Platform {
namespace {

// Half of the 750 by 1334 reference screen, where objects without a position are centred.
constexpr Vector2 middle{375, 667};
constexpr std::string_view plainButton = R"(<Object size="200"><Button/></Object>)";

using UiControls = UiFixture;

TEST_F(UiControls, ATouchGoesToTheTopmostThingThatStopsIt)
{
    const int& clicks = Count(Show(plainButton).GetComponentInChildren<Button>()->OnClick());
    const struct {
        std::string_view cover;
        bool isClicked;
    } cases[] = {
        {R"(<Image sprite="ui/White"/>)", true},
        {R"(<Graphic blocksTouches="true"/>)", false},
        {R"(<Button interactable="false"/>)", false},
        {R"(<Button enabled="false"/>)", true},
        {R"(<Button/><CanvasGroup takesTouches="false"/>)", true},
        {R"(<Button/><CanvasGroup interactable="false"/>)", false},
        {R"(<Object size="10" position="40 0"><Mask/><Object size="200"><Button/></Object></Object>)", true},
        {R"(<Object size="100" scale="0"><Button/></Object>)", true},
    };
    for (const auto& [cover, isClicked] : cases) {
        GameObject& canvas = Show(fmt::format(R"(<Object size="100">{}</Object>)", cover), 1);
        const Button* own = canvas.GetComponentInChildren<Button>();
        const int& ownClicks = Count(own ? own->OnClick() : Stream<>::Empty());
        // A copy, since the count adds up over the cases.
        const int before = clicks;
        Tap(middle);
        EXPECT_EQ(clicks - before, isClicked) << cover;
        EXPECT_EQ(ownClicks, 0) << cover;
        canvas.Destroy();
    }
}

TEST_F(UiControls, AClickNeedsOneFingerDownAndUpOnTheButton)
{
    Button& button = *Show(plainButton).GetComponentInChildren<Button>();
    const int& clicks = Count(button.OnClick());
    const int& ups = Count(button.OnPointerUp());

    // The button that took the press hears of the release even outside its bounds, but that makes
    // no click. A press that began elsewhere does not become its touch.
    Drag(middle, {10, 10});
    EXPECT_TRUE(Ui::TookTouch());
    EXPECT_EQ(ups, 1);
    Drag({10, 10}, middle);
    EXPECT_FALSE(Ui::TookTouch());
    EXPECT_EQ(clicks, 0);

    // Down and up within one frame, with a second finger beside it.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::FeedTouch(0, phase, middle);
        Input::FeedTouch(1, phase, middle);
    }
    Step(4);
    EXPECT_EQ(clicks, 1);

    // The button vanishes between press and release; the rest of the tap must cope and not count
    // as a click.
    button.OnPointerDown().Subscribe([&] { button.Object().Destroy(); });
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, AGroupKeepsExactlyOneToggleOn)
{
    const GameObject& canvas = Show(R"(<Object><ToggleGroup/>
        <Object size="80" position="-100 0"><Toggle isOn="true" onObject="Mark"/><Object name="Mark"/></Object>
        <Object size="80" position="100 0"><Toggle/></Object></Object>)");
    const auto toggles = canvas.GetComponentsInChildren<Toggle>();
    std::vector<bool> values;
    toggles[0]->Values().Subscribe([&](bool isOn) { values.push_back(isOn); });

    Tap(toggles[1]->Object());
    // A second tap on the toggle that is on must not leave the group with none on, nor send the
    // first toggle another value.
    Tap(toggles[1]->Object());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(canvas.Find("Mark")->IsActive());
    EXPECT_EQ(values, (std::vector{true, false}));
}

TEST_F(UiControls, ASliderFollowsTheFingerWithinItsRange)
{
    const GameObject& canvas = Show(R"(<Object size="400 80">
        <Slider handle="Handle" minValue="1" maxValue="5" wholeNumbers="true"/><Object name="Handle"/></Object>)");
    Slider& slider = *canvas.GetComponentInChildren<Slider>();
    EXPECT_EQ(slider.Value(), 1);
    // The bar is 400 wide with four steps of 100. A tap 90 right of the middle means 1 + 4 * 290 /
    // 400 = 3.9, which rounds to 4 and snaps the handle to 100.
    Tap(middle + Vector2(90, 0));
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(CenterOf(*canvas.Find("Handle")), middle + Vector2(100, 0));
    // The finger ends beyond the bar in both directions, yet the slider goes on following it and
    // stops at its maximum.
    Drag(middle, {740, 100});
    EXPECT_EQ(slider.Value(), 5);
    slider.SetMaxValue(2);
    EXPECT_EQ(slider.Value(), 2);
}

TEST_F(UiControls, ATextFieldTakesWhatItAcceptsWhileItHasTheFocus)
{
    const GameObject& canvas =
        Show(R"(<Object size="400 80"><TextField label="." accepts="Digits" maxLength="4"/><Text/></Object>)");
    const TextField& field = *canvas.GetComponentInChildren<TextField>();
    const auto type = [this](std::string_view text) {
        Input::FeedText(text);
        Step();
    };
    // Typed before the field has the focus, so it is lost.
    type("9");
    Tap(middle);
    // The slash comes directly before "0" in ASCII, which tests the edge of the digit range; the 5
    // exceeds maxLength.
    type("1あ2/ 345");
    EXPECT_EQ(field.GetText(), "1234");
    Input::FeedKey(Key::Backspace, true);
    Step();
    // A tap outside the field takes its focus away, so the 7 that follows changes nothing.
    Tap({10, 10});
    type("7");
    EXPECT_EQ(canvas.GetComponentInChildren<Text>()->GetText(), "123");
}

} // namespace
} // namespace Platform
