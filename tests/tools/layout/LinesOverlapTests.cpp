/*
 * Checks that a wrapped text whose lines are set too close is reported as Fault::LinesOverlap, and
 * that one with ordinary spacing is not.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLinesOverEachOther)
{
    kinds = {Fault::LinesOverlap};
    const auto story = [](std::string_view lineHeight) {
        // The narrow width matters: the sentence must wrap, since a single line has no other to
        // run into.
        return fmt::format(R"(<Object name="Story" size="200 160"><Text text="消えた灯をともしに、森の奥へ行こう。"
            fontSize="26" wrap="true" lineHeight="{}"/></Object>)",
                           lineHeight);
    };
    const Case cases[] = {
        {"lines closer than their letters", story("0.7"), {{Fault::LinesOverlap, "Story"}}},
        {"lines of the usual height", story("1.4"), {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
