/*
 * Checks when a button is reported as Fault::Lost because the screen's edge, a bar on a higher
 * canvas or a list's side takes part of it away. A button that scrolling can bring back is not
 * lost.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindControlsOutOfReach)
{
    kinds = {Fault::Lost};
    constexpr std::string_view bar =
        R"(<Object name="Bar" anchor="top-stretch" size="0 60"><Image sprite="ui/White" blocksTouches="true"/></Object>)";
    const auto button = [](std::string_view anchor, std::string_view position) {
        return fmt::format(R"(<Object name="Menu" anchor="{}" position="{}" size="300 80"><Image sprite="ui/White"/>
                              <Button/></Object>)",
                           anchor, position);
    };
    // An anchored object is placed by that same edge, so the first button spans -150 to 150 from
    // the screen's left. Under the bar of 60, the second starts 40 below the top and loses 20 of
    // its 80 units; the third starts at 120 and is clear.
    EXPECT_EQ(FaultsOf({{0, button("left", "-150 0")}}), Faults({{Fault::Lost, "Menu"}})) << "half off the screen";
    EXPECT_EQ(FaultsOf({{0, button("top", "0 -40")}, {100, bar}}), Faults({{Fault::Lost, "Menu"}})) << "under a bar";
    EXPECT_EQ(FaultsOf({{0, button("top", "0 -120")}, {100, bar}}), Faults{}) << "below a bar";
}

TEST_F(LayoutChecks, FindControlsThatAListsSideCuts)
{
    kinds = {Fault::Lost};
    // A button without a label in a list's only row.
    const auto list = [](std::string_view position) {
        return fmt::format(R"(<Object name="List" size="400 200"><ScrollView content="Content"/><Mask/>
            <Object name="Content" anchor="top-stretch" size="0 400">
              <Object name="Trade" anchor="top-right" position="{}" size="120 80"><Image sprite="ui/White"/><Button/></Object>
            </Object></Object>)",
                           position);
    };
    // The button's right edge lies 60 past the list's side, which hides half of its 120 units.
    EXPECT_EQ(FaultsOf({{0, list("60 -20")}}), Faults({{Fault::Lost, "Trade"}})) << "a button pushed past the side";
    EXPECT_EQ(FaultsOf({{0, list("-20 40")}}), Faults{}) << "a button scrolled past the top";
}

} // namespace
} // namespace Harness::LayoutCheck
