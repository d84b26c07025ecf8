/*
 * Checks what the layout survey makes of things whose look differs from their plain rectangles:
 * letters that are hidden, a picture that is mirrored, and rows cut by a scrolling window. The
 * first two tests hand over markup and compare the faults found. The last keeps its canvas,
 * because it has to scroll and drag the list between readings.
 */
#include "platform/ui/ScrollView.h"
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

TEST_F(LayoutChecks, PassOverLettersThatDoNotShow)
{
    // Each text is hidden by a different means: its own alpha, its group's alpha, and a mask.
    // Scrolled lies 200 units from the centre of a viewport only 40 high, so it is wholly outside.
    EXPECT_EQ(FaultsOf({{0, R"(
<Object name="Faded" size="120 40"><Text text="とても長い名前の灯" fontSize="12" alpha="0"/></Object>
<Object name="Off" size="120 40"><CanvasGroup alpha="0"/><Text text="とても長い名前の灯" fontSize="12"/></Object>
<Object name="Viewport" position="0 300" size="400 40"><Mask/>
  <Object name="Scrolled" position="0 -200" size="60 40"><Text text="とても長い名前の灯" fontSize="12"/></Object>
</Object>)"}}),
              Faults{});
}

TEST_F(LayoutChecks, ReadAMirroredPictureOnTheSideThatItPaints)
{
    kinds = {Fault::Covered};
    // The fade is clear on its left and opaque on its right, and drawn turned over, so that it paints the left.
    const auto fadeOver = [](std::string_view labelPlace) {
        return fmt::format(R"(<Object name="Label" position="{}" size="300 40"><Text text="灯の番人" fontSize="26"/>
            </Object><Object name="Fade" scale="-1 1" size="600 60"><Image sprite="ui/FadeLeft"/></Object>)",
                           labelPlace);
    };
    // The fade spans -300 to 300. A label 300 wide at -150 fills the left half exactly, and at 150
    // the right half.
    EXPECT_EQ(FaultsOf({{0, fadeOver("-150 0")}}), Faults({{Fault::Covered, "Label"}})) << "on the painted side";
    EXPECT_EQ(FaultsOf({{0, fadeOver("150 0")}}), Faults{}) << "on the clear side";
}

TEST_F(LayoutChecks, LetAListsWindowCutTheRowsThatItScrolls)
{
    kinds = {Fault::Cut};
    std::string rows;
    for (int row = 0; row < 6; ++row)
        rows += fmt::format(R"(<Object name="Row{}" anchor="top-stretch" position="0 {}" size="0 100">
            <Object name="Name{}" size="300 40"><Text text="灯の番人" fontSize="26"/></Object></Object>)",
                            row, -100 * row, row);
    GameObject& canvas = Show(fmt::format(R"(<Object name="List" size="400 300"><ScrollView content="Content"/><Mask/>
        <Object name="Content" anchor="top-stretch" size="0 600">{}</Object></Object>)",
                                          rows));
    auto& list = *canvas.GetComponentInChildren<ScrollView>();
    // The second row's name lies across the window's top edge.
    list.ScrollTo(145);
    Step();
    EXPECT_EQ(FaultsNow(), Faults{}) << "at rest";
    const Vector2 middle = CenterOf(list.Object());
    Finger(TouchPhase::Began, middle);
    for (int step = 1; step <= 4; ++step)
        Finger(TouchPhase::Moved, middle + Vector2(0, 10 * step));
    // Shows that the drag took hold; without it the next check could pass on a list that never
    // moved.
    EXPECT_GT(list.Offset(), 145);
    EXPECT_EQ(FaultsNow(), Faults{}) << "while a finger drags it";
    // The finger lifts only now, so the faults above were read in mid-drag.
    Finger(TouchPhase::Ended, middle + Vector2(0, 40));
}

} // namespace
} // namespace Harness::LayoutCheck
