/*
 * Checks when a picture drawn after a label is reported as Fault::Covered, first within one canvas
 * and then between canvases of different order. The fault names the label beneath, not the picture
 * on top.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindPicturesOverALabel)
{
    kinds = {Fault::Covered};
    // The icon spans -10 to 50 across and is taller than the label, so it hides part of the text.
    // The glow covers the whole label, yet it is additive and must not be reported.
    const Case cases[] = {
        {"an icon over a label",
         fmt::format(R"({}<Object name="Icon" position="20 0" size="60 60"><Image sprite="ui/White"/></Object>)",
                     label),
         {{Fault::Covered, "Label"}}},
        {"an icon over a label, both on a turned card",
         fmt::format(R"(<Object name="Card" rotation="0 0 14" size="400 60">{}
             <Object name="Icon" position="20 0" size="60 60"><Image sprite="ui/White"/></Object></Object>)",
                     label),
         {{Fault::Covered, "Label"}}},
        {"a glow over a label",
         fmt::format(R"({}<Object name="Glow" size="300 60"><Image sprite="ui/White" additive="true"/></Object>)",
                     label),
         {}},
    };
    ExpectFaults(cases);
}

TEST_F(LayoutChecks, ALayerHidesWhatLiesBeneathOnlyWhereItCanNoLongerBeRead)
{
    kinds = {Fault::Covered};
    const auto window = [](std::string_view color) {
        return fmt::format(R"(<Object name="Window" size="500 200"><Image sprite="ui/White" color="{}"/></Object>)",
                           color);
    };
    // Text that a solid window hides altogether is no fault; text that still shows through the
    // window below is one.
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, fmt::format("{}{}{}", veil, window("#1A1D3A"), upperLabel)}}), Faults{})
        << "a popup's window";
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, fmt::format("{}{}", veil, window("#1A1D3A60"))}}),
              Faults({{Fault::Covered, "Lower"}}))
        << "a window that the text beneath shows through";
}

} // namespace
} // namespace Harness::LayoutCheck
