/*
 * Checks that a label is reported when its letters are drawn at 0.7 of their width but not at 0.9,
 * with the height unscaled in both cases.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersDrawnNarrow)
{
    kinds = {Fault::Squashed};
    const Case cases[] = {
        {"a label drawn narrow",
         R"(<Object name="Label" scale="0.7 1" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)",
         {{Fault::Squashed, "Label"}}},
        {"a label drawn a little narrow",
         R"(<Object name="Label" scale="0.9 1" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)",
         {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
