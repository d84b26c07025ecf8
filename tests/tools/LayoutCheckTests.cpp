/*
 * Shows small layouts on canvases, lets the layout check inspect the screen, and compares its
 * findings with a list of faults and object names. `FaultsOf` does the whole round: it shows each
 * layer, collects the findings, and clears the canvases so that the next layout starts on an empty
 * screen. The lists must be equal, order included, so a fault too many fails a test just as a
 * missing one does. Most faults are paired with a near miss that must stay silent, which holds the
 * check's limits from both sides.
 */
#include "driver/LayoutCheck.h"
#include "platform/ui/Sprite.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// Each object is a label of 26 units, in a rectangle of its own, on a canvas.
constexpr std::string_view cleanLayout = R"(
<Object name="Name" position="0 200" size="400 40"><Text text="灯の番人" fontSize="26"/></Object>
<Object name="Level" position="0 140" size="400 40"><Text text="Lv.12" fontSize="26"/></Object>
<Object name="Story" position="0 0" size="400 120">
  <Text text="消えた灯をともしに、森の奥へ行こう。" fontSize="26" wrap="true"/>
</Object>)";

/// Layers of a picture: a canvas of that order for each.
using Layers = std::vector<std::pair<int, std::string_view>>;
using Faults = std::vector<std::pair<Fault, std::string>>;

/// The objects of one canvas, and the faults that they should show.
struct Case {
    // Printed when the case fails, as the only sign of which layout it was.
    std::string_view what;
    // Owns its text, because many cases build it with `fmt::format` and a view would outlive the
    // temporary string.
    std::string xml;
    Faults faults;
};

class LayoutChecks : public UiFixture {
protected:
    // Set in the constructor, and so before a test body shows its first sprite.
    LayoutChecks() { Sprite::KeepMapsForChecks(true); }

    /// The faults, each with the name of the object at fault, once the layers are shown.
    Faults FaultsOf(const Layers& layers)
    {
        std::vector<Ref<GameObject>> canvases;
        for (const auto& [order, xml] : layers)
            canvases.emplace_back(Show(xml, order));
        Faults faults;
        for (const Finding& finding : Inspect()) {
            // Keeps what follows the last slash of the path. Without a slash, `rfind` gives
            // `npos`, which wraps to 0 when 1 is added, and the whole path is kept.
            faults.emplace_back(finding.fault, finding.path.substr(finding.path.rfind('/') + 1));
            EXPECT_THAT(finding.measure, testing::ContainsRegex("[0-9]+(x[0-9]+)? units")) << Describe(finding);
        }
        // The cases of a test share one engine, so a canvas left standing would add its faults to
        // the next case.
        for (const Ref<GameObject>& canvas : canvases)
            canvas->Destroy();
        Step();
        return faults;
    }

    // Shows each case on a single canvas of order 0. A failed case does not stop those after it.
    void ExpectFaults(std::span<const Case> cases)
    {
        for (const auto& [what, xml, faults] : cases)
            EXPECT_EQ(FaultsOf({{0, xml}}), faults) << what;
    }
};

// The rectangles are 10 and 4 units apart, so the letters run into each other. The fault goes to
// the later label, `Upper`.
constexpr std::string_view twoLabels = R"(
<Object name="Lower" size="300 40"><Text text="ガチャ" fontSize="26"/></Object>
<Object name="Upper" position="10 4" size="300 40"><Text text="読み込み中" fontSize="26"/></Object>)";
// The same two labels one by one, for tests that put them on different canvases.
constexpr std::string_view lowerLabel =
    R"(<Object name="Lower" size="300 40"><Text text="ガチャ" fontSize="26"/></Object>)";
constexpr std::string_view upperLabel =
    R"(<Object name="Upper" position="10 4" size="300 40"><Text text="読み込み中" fontSize="26"/></Object>)";
// Larger than the screen, to dim all of it. The last two digits of the colour are its alpha: B8 is
// 184 of 255, about 72 %, so a text beneath stays faintly visible.
constexpr std::string_view veil =
    R"(<Object name="Veil" size="6000 6000"><Image sprite="ui/White" color="#080A1CB8"/></Object>)";

TEST_F(LayoutChecks, FindEachKindOfFaultInATextAndNothingInACleanLayout)
{
    // A full-width letter takes about its font size: nine letters of 26 need some 234 units and
    // overflow 120. The story's 18 letters wrap at 200 units into three lines, too tall for 40.
    // The icon's label is drawn at 26 x 0.5 = 13 units, which is too small. `Face` ends at y = 50
    // while `Rest` runs from 34 to 66 and so crosses the edge; `Tag` crosses it too, but has a
    // plate of its own. The hidden letters are of size 12, so they would count as tiny if they
    // were seen.
    const Case cases[] = {
        {"a clean layout", std::string(cleanLayout), {}},
        {"a line wider than its rectangle",
         R"(<Object name="Long" size="120 40"><Text text="とても長い名前の灯" fontSize="26"/></Object>)",
         {{Fault::Overflow, "Long"}}},
        {"wrapped lines below their rectangle",
         R"(<Object name="Story" size="200 40"><Text text="消えた灯をともしに、森の奥へ行こう。" fontSize="26"
                    wrap="true"/></Object>)",
         {{Fault::Overflow, "Story"}}},
        {"a text that shrinks to fit below the least size",
         R"(<Object name="Count" size="60 40"><Text text="x12345" fontSize="26" minFontSize="8"/></Object>)",
         {{Fault::Tiny, "Count"}}},
        {"a scaled-down icon's label",
         R"(<Object scale="0.5"><Object name="Owned" size="200 40"><Text text="99" fontSize="26"/></Object></Object>)",
         {{Fault::Tiny, "Owned"}}},
        {"a label off the screen's edge",
         R"(<Object name="Edge" anchor="left" position="-20 0" size="120 40"><Text text="灯" fontSize="26"
                    align="left"/></Object>)",
         {{Fault::OffScreen, "Edge"}}},
        {"two labels of different objects in one place", std::string(twoLabels), {{Fault::Overlap, "Upper"}}},
        {"a label across a button's edge",
         R"(<Object name="Face" size="200 100"><Image sprite="ui/White"/><Button/></Object>
            <Object name="Rest" position="0 50" size="200 32"><Text text="あと05:59" fontSize="24"/></Object>)",
         {{Fault::OutOfBox, "Rest"}}},
        {"a tag on a plate of its own across a button's edge",
         R"(<Object name="Face" size="200 100"><Image sprite="ui/White"/><Button/></Object>
            <Object name="Tag" position="0 50" size="160 32"><Image sprite="ui/White" color="#202020"/>
              <Text text="レア" fontSize="24"/></Object>)",
         {}},
        {"letters that are hidden or scrolled away",
         R"(<Object name="Faded" size="120 40"><Text text="とても長い名前の灯" fontSize="12" alpha="0"/></Object>
            <Object name="Off" size="120 40"><CanvasGroup alpha="0"/><Text text="とても長い名前の灯" fontSize="12"/></Object>
            <Object name="Viewport" position="0 300" size="400 40"><Mask/>
              <Object name="Scrolled" position="0 -200" size="60 40"><Text text="とても長い名前の灯" fontSize="12"/></Object>
            </Object>)",
         {}},
    };
    ExpectFaults(cases);
}

constexpr std::string_view label =
    R"(<Object name="Label" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)";

TEST_F(LayoutChecks, FindWhatHidesCutsOrSquashesAText)
{
    // Pairs that differ in one respect show where a fault begins. A frame 20 units high cuts
    // letters of 26, and one of 40 does not. Seven letters need about 182 units: they fit their
    // own rectangle of 240, so nothing overflows, but they stick out of a plate of 160. A width
    // scale of 0.7 is squashed and 0.9 is not. The same text in the same place is doubled, while a
    // larger, half-transparent copy passes as an effect.
    const Case cases[] = {
        {"an icon over a label",
         fmt::format(R"({}<Object name="Icon" position="20 0" size="60 60">
                                                  <Image sprite="ui/White"/></Object>)",
                     label),
         {{Fault::Covered, "Label"}}},
        {"a glow over a label",
         fmt::format(R"({}<Object name="Glow" size="300 60"><Image sprite="ui/White" additive="true"/></Object>)",
                     label),
         {}},
        {"a frame too low for its letters",
         fmt::format(R"(<Object name="Frame" size="300 20"><Mask/>{}</Object>)", label),
         {{Fault::Cut, "Label"}}},
        {"a frame that holds its letters",
         fmt::format(R"(<Object name="Frame" size="300 40"><Mask/>{}</Object>)", label),
         {}},
        {"a label longer than its plate",
         R"(<Object name="Plate" size="160 50"><Image sprite="ui/White" color="#202040"/>
            <Object name="Label" size="240 40"><Text text="とても長い名前" fontSize="26"/></Object></Object>)",
         {{Fault::OutOfBox, "Label"}}},
        {"a label within its plate",
         R"(<Object name="Plate" size="240 50"><Image sprite="ui/White" color="#202040"/>
            <Object name="Label" size="240 40"><Text text="とても長い名前" fontSize="26"/></Object></Object>)",
         {}},
        {"a label drawn narrow",
         R"(<Object name="Label" scale="0.7 1" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)",
         {{Fault::Squashed, "Label"}}},
        {"a label drawn a little narrow",
         R"(<Object name="Label" scale="0.9 1" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)",
         {}},
        {"a label drawn twice", fmt::format("{}{}", label, label), {{Fault::Doubled, "Label"}}},
        {"a copy of a label that grows and fades over it",
         fmt::format(R"({}<Object name="Echo" scale="1.3" size="300 40"><Text text="灯の番人" fontSize="26"
                              alpha="0.5"/></Object>)",
                     label),
         {}},
    };
    ExpectFaults(cases);
}

TEST_F(LayoutChecks, FindControlsOutOfReachAndRowsThatAListAtRestCuts)
{
    // Builds four rows in a window 300 units high. With rows of 130, two fill 260 units and `Row2`
    // shows the remaining 40, so it is cut. With rows of 100, three fit exactly. The last row lies
    // wholly outside in both cases, which is no fault, since scrolling brings it in.
    const auto list = [](int rowHeight) {
        std::string rows;
        for (int row = 0; row < 4; ++row)
            rows += fmt::format(R"(<Object name="Row{}" anchor="top-stretch" position="0 {}" size="0 {}"/>)", row,
                                -rowHeight * row, rowHeight);
        return fmt::format(R"(<Object name="List" size="400 300"><ScrollView content="Content"/><Mask/>
            <Object name="Content" anchor="top-stretch" size="0 {}">{}</Object></Object>)",
                           rowHeight * 4, rows);
    };
    EXPECT_EQ(FaultsOf({{0, list(130)}}), Faults({{Fault::Cut, "Row2"}})) << "a row that shows 40 of 130 units";
    EXPECT_EQ(FaultsOf({{0, list(100)}}), Faults{}) << "whole rows";

    constexpr std::string_view bar =
        R"(<Object name="Bar" anchor="top-stretch" size="0 60"><Image sprite="ui/White" blocksTouches="true"/></Object>)";
    // The button stays the same and only its place changes. At `left` and -150, half of its 300
    // units are off the screen.
    const auto button = [](std::string_view anchor, std::string_view position) {
        return fmt::format(R"(<Object name="Menu" anchor="{}" position="{}" size="300 80"><Image sprite="ui/White"/>
                              <Button/></Object>)",
                           anchor, position);
    };
    EXPECT_EQ(FaultsOf({{0, button("left", "-150 0")}}), Faults({{Fault::Lost, "Menu"}})) << "half off the screen";
    // The bar's canvas has the higher order, so it lies over the button and takes its touches.
    EXPECT_EQ(FaultsOf({{0, button("top", "0 -40")}, {100, bar}}), Faults({{Fault::Lost, "Menu"}})) << "under a bar";
    EXPECT_EQ(FaultsOf({{0, button("top", "0 -120")}, {100, bar}}), Faults{}) << "below a bar";
}

TEST_F(LayoutChecks, ALayerHidesWhatLiesBeneathOnlyWhereItCanNoLongerBeRead)
{
    // Large enough to lie behind the whole of either label. A colour without alpha digits is
    // opaque.
    const auto window = [](std::string_view color) {
        return fmt::format(R"(<Object name="Window" size="500 200"><Image sprite="ui/White" color="{}"/></Object>)",
                           color);
    };
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, fmt::format("{}{}{}", veil, window("#1A1D3A"), upperLabel)}}), Faults{})
        << "a popup's window";
    // Alpha 60 is 96 of 255, about 38 %. Behind veil and window together, some 0.28 x 0.62 = 17 %
    // of the lower text still comes through, so it counts as covered and not as gone.
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, fmt::format("{}{}", veil, window("#1A1D3A60"))}}),
              Faults({{Fault::Covered, "Lower"}}))
        << "a window that the text beneath shows through";
    // With no window between them, the two texts mix. The fault is then an overlap, and it falls
    // on the upper text.
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, fmt::format("{}{}", veil, upperLabel)}}),
              Faults({{Fault::Overlap, "Upper"}}))
        << "a popup's text on its veil alone, over a text that can still be read";
    // The veil has a canvas of its own here, between the two labels. The result must not depend on
    // which canvas does the dimming.
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, veil}, {400, upperLabel}}), Faults({{Fault::Overlap, "Upper"}}))
        << "a mark over a screen that another layer dims";
}

TEST_F(LayoutChecks, FindWhatTheBannerHides)
{
    // Its strip blocks touches as the bar above does, yet what it hides has a fault of its own,
    // `UnderBanner`, in place of `Lost` or `Covered`.
    constexpr std::string_view banner = R"(
<Object name="AdBanner" anchor="stretch"><Object name="Strip" anchor="bottom-stretch" size="0 100">
  <Image sprite="ui/White" blocksTouches="true"/>
  <Object name="Slogan" size="400 30"><Text text="灯をともそう" fontSize="22"/></Object>
</Object></Object>)";
    // A control as large as the screen is a backdrop that answers a tap anywhere.
    constexpr std::string_view bottom = R"(
<Object name="Backdrop" size="6000 6000"><Image sprite="ui/White" color="#00000001"/><Button/></Object>
<Object name="Menu" anchor="bottom" position="0 40" size="300 88"><Image sprite="ui/White"/><Button/></Object>
<Object name="Note" anchor="bottom" position="200 60" size="300 40"><Text text="灯" fontSize="26"/></Object>)";
    // The note is expected first although the menu stands before it in the layout: the text's
    // finding precedes the control's.
    EXPECT_EQ(FaultsOf({{0, bottom}, {600, banner}}),
              Faults({{Fault::UnderBanner, "Note"}, {Fault::UnderBanner, "Menu"}}));
}

} // namespace
} // namespace Harness::LayoutCheck
