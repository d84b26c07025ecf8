#include "platform/ui/ScrollView.h"
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersThatAListAtItsStartSlices)
{
    kinds = {Fault::Sliced};
    // Rows with a name in the middle of each, in a window 300 units high.
    const auto list = [](int rowHeight, std::string_view edge = "") {
        std::string rows;
        for (int row = 0; row < 5; ++row)
            rows += fmt::format(R"(<Object name="Row{}" anchor="top-stretch" position="0 {}" size="0 {}">
                <Object name="Name{}" size="300 40"><Text text="灯の番人" fontSize="26"/></Object></Object>)",
                                row, -rowHeight * row, rowHeight, row);
        return fmt::format(R"(<Object name="List" size="400 300"><ScrollView content="Content" {}/><Mask/>
            <Object name="Content" anchor="top-stretch" size="0 {}">{}</Object></Object>)",
                           edge, rowHeight * 5, rows);
    };
    EXPECT_EQ(FaultsOf({{0, list(120)}}), Faults({{Fault::Sliced, "Name2"}})) << "a name across the bottom edge";
    EXPECT_EQ(FaultsOf({{0, list(100)}}), Faults{}) << "an edge between rows";
    EXPECT_EQ(FaultsOf({{0, list(120, R"(softEdge="60")")}}), Faults{}) << "a soft edge";

    Platform::GameObject& canvas = Show(list(120));
    canvas.GetComponentInChildren<Platform::ScrollView>()->ScrollTo(30);
    Step();
    EXPECT_EQ(FaultsNow(), Faults{}) << "a list that the player has scrolled";
}

} // namespace
} // namespace Harness::LayoutCheck
