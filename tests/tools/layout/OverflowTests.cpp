/*
 * Checks that letters running out of their own rectangle, sideways or downwards, are reported as
 * Fault::Overflow.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersPastTheirRectangle)
{
    kinds = {Fault::Overflow};
    // Nine letters of 26 units need about 234, against a width of 120. The wrapped story needs
    // three lines at a width of 200, far more than its 40 units of height.
    const Case cases[] = {
        {"a clean layout", std::string(cleanLayout), {}},
        {"a line wider than its rectangle",
         R"(<Object name="Long" size="120 40"><Text text="とても長い名前の灯" fontSize="26"/></Object>)",
         {{Fault::Overflow, "Long"}}},
        {"wrapped lines below their rectangle",
         R"(<Object name="Story" size="200 40"><Text text="消えた灯をともしに、森の奥へ行こう。" fontSize="26"
                    wrap="true"/></Object>)",
         {{Fault::Overflow, "Story"}}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
