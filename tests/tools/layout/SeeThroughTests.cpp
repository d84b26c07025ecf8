/*
 * Checks that a window which lets the screen beneath show is reported as Fault::SeeThrough, while
 * a solid one passes.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindWindowsThatShowWhatLiesBeneath)
{
    kinds = {Fault::SeeThrough};
    const auto popup = [](std::string_view color) {
        // The veil comes first and so lies under the window: dimming the screen is not enough to
        // excuse a window of glass.
        return fmt::format(R"({}<Object name="Window" size="600 400"><Image sprite="ui/Rounded" color="{}"/></Object>)",
                           veil, color);
    };
    EXPECT_EQ(FaultsOf({{300, popup("#1A1D3A60")}}), Faults({{Fault::SeeThrough, "Window"}}))
        << "a clear window over nothing";
    EXPECT_EQ(FaultsOf({{0, cleanLayout}, {300, popup("#1A1D3AD1")}}), Faults({{Fault::SeeThrough, "Window"}}))
        << "a window of glass, through which the dimmed screen reads plainly";
    EXPECT_EQ(FaultsOf({{0, cleanLayout}, {300, popup("#1A1D3A")}}), Faults{}) << "a solid window";
}

} // namespace
} // namespace Harness::LayoutCheck
