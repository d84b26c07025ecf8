/*
 * Lays out a five-row scrolling list in a masked window and checks which rows' contents are
 * reported as sliced by the window's bottom edge. ListOf builds the markup, and each test wraps it
 * in a small `list` lambda that fixes what a row holds, so the cases differ only in row height and
 * edge. The row height decides where the edge at 300 units falls: inside a row or between two.
 */
#include "platform/ui/ScrollView.h"
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

/// Five rows in a window 300 units high, each holding `inside`, where `{0}` stands for the row's number.
std::string ListOf(std::string_view inside, int rowHeight, std::string_view edge = "")
{
    // Rows hang downwards, so with a height of 120 row 2 sits at -240 and spans 240 to 360 below
    // the top.
    std::string rows;
    for (int row = 0; row < 5; ++row)
        rows += fmt::format(R"(<Object name="Row{}" anchor="top-stretch" position="0 {}" size="0 {}">{}</Object>)", row,
                            -rowHeight * row, rowHeight, fmt::format(fmt::runtime(inside), row));
    // The finished rows go in as an argument, so they are not parsed for `{}` again.
    return fmt::format(R"(<Object name="List" size="400 300"><ScrollView content="Content" {}/><Mask/>
        <Object name="Content" anchor="top-stretch" size="0 {}">{}</Object></Object>)",
                       edge, rowHeight * 5, rows);
}

TEST_F(LayoutChecks, FindLettersThatAListAtItsStartSlices)
{
    kinds = {Fault::Sliced};
    // A name in the middle of each row.
    const auto list = [](int rowHeight, std::string_view edge = "") {
        return ListOf(R"(<Object name="Name{0}" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)",
                      rowHeight, edge);
    };
    // Name2 is centred in its row at 300 and is 40 high, so the edge at 300 runs through its
    // middle.
    EXPECT_EQ(FaultsOf({{0, list(120)}}), Faults({{Fault::Sliced, "Name2"}})) << "a name across the bottom edge";
    EXPECT_EQ(FaultsOf({{0, list(100)}}), Faults{}) << "an edge between rows";
    EXPECT_EQ(FaultsOf({{0, list(120, R"(softEdge="60")")}}), Faults{}) << "a soft edge";

    Platform::GameObject& canvas = Show(list(120));
    // At offset 30 the window shows 30 to 330 of the content, which holds the whole of Name2, at
    // 280 to 320.
    canvas.GetComponentInChildren<Platform::ScrollView>()->ScrollTo(30);
    Step();
    EXPECT_EQ(FaultsNow(), Faults{}) << "a list that the player has scrolled";
}

TEST_F(LayoutChecks, FindPicturesThatAListAtItsStartSlicesThroughARow)
{
    kinds = {Fault::Sliced};
    // A plate across each row, and a name at its top that the bottom edge leaves whole.
    const auto list = [](int rowHeight, std::string_view edge = "") {
        return ListOf(
            R"(<Object name="Plate{0}" anchor="stretch" margin="0 4 0 4"><Image sprite="ui/White" color="#202040"/></Object>
            <Object name="Name{0}" anchor="top" position="0 -10" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)",
            rowHeight, edge);
    };
    // Row 2 spans 220 to 330, so the edge crosses its plate, while its name ends at about 270.
    EXPECT_EQ(FaultsOf({{0, list(110)}}), Faults({{Fault::Sliced, "Plate2"}})) << "a plate across the bottom edge";
    EXPECT_EQ(FaultsOf({{0, list(100)}}), Faults{}) << "an edge between rows";
    EXPECT_EQ(FaultsOf({{0, list(110, R"(softEdge="60")")}}), Faults{}) << "a soft edge";
}

} // namespace
} // namespace Harness::LayoutCheck
