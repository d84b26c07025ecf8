/*
 * Checks what is reported as Fault::Cut when a mask trims letters or list rows. A plain mask is
 * judged by what it trims, while a scrolling list is forgiven what the player can scroll into
 * view.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersThatAMaskCuts)
{
    kinds = {Fault::Cut};
    const Case cases[] = {
        {"a frame too low for its letters",
         fmt::format(R"(<Object name="Frame" size="300 20"><Mask/>{}</Object>)", label),
         {{Fault::Cut, "Label"}}},
        {"a frame that holds its letters",
         fmt::format(R"(<Object name="Frame" size="300 40"><Mask/>{}</Object>)", label),
         {}},
    };
    ExpectFaults(cases);
}

TEST_F(LayoutChecks, FindRowsThatAListAtRestCuts)
{
    kinds = {Fault::Cut};
    const auto list = [](int rowHeight) {
        std::string rows;
        for (int row = 0; row < 4; ++row)
            rows += fmt::format(R"(<Object name="Row{}" anchor="top-stretch" position="0 {}" size="0 {}"/>)", row,
                                -rowHeight * row, rowHeight);
        return fmt::format(R"(<Object name="List" size="400 300"><ScrollView content="Content"/><Mask/>
            <Object name="Content" anchor="top-stretch" size="0 {}">{}</Object></Object>)",
                           rowHeight * 4, rows);
    };
    // The third row starts 260 below the top of a list 300 high, so 40 of its 130 units show. Row3
    // starts at 390, wholly out of view, and is no fault. With rows of 100 the list ends exactly
    // between two rows.
    EXPECT_EQ(FaultsOf({{0, list(130)}}), Faults({{Fault::Cut, "Row2"}})) << "a row that shows 40 of 130 units";
    EXPECT_EQ(FaultsOf({{0, list(100)}}), Faults{}) << "whole rows";
}

TEST_F(LayoutChecks, FindLettersThatAListsSideCutsThoughItsTopAndBottomScrollPast)
{
    kinds = {Fault::Cut};
    const auto list = [](std::string_view position) {
        return fmt::format(R"(<Object name="List" size="300 200"><ScrollView content="Content"/><Mask/>
            <Object name="Content" anchor="top-stretch" size="0 400">
              <Object name="Name" anchor="top" position="{}" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>
            </Object></Object>)",
                           position);
    };
    // The name spans 50 to 350 from the list's middle, whose side is at 150, and no scrolling up
    // or down brings it back.
    EXPECT_EQ(FaultsOf({{0, list("200 -60")}}), Faults({{Fault::Cut, "Name"}})) << "a name run past the list's side";
    EXPECT_EQ(FaultsOf({{0, list("0 10")}}), Faults{}) << "a name scrolled past the list's top";
}

} // namespace
} // namespace Harness::LayoutCheck
