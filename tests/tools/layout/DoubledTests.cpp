/*
 * Checks that the same text drawn twice in nearly one place is reported as Fault::Doubled, and
 * that an enlarged, half-clear echo is not.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindATextDrawnTwice)
{
    // Overlap is let through as well, so the cases also prove that a doubled text is not reported
    // a second time as an overlap.
    kinds = {Fault::Doubled, Fault::Overlap};
    const Case cases[] = {
        {"a label drawn twice", fmt::format("{}{}", label, label), {{Fault::Doubled, "Label"}}},
        {"a label drawn twice a few units apart, by another object",
         fmt::format(
             R"({}<Object name="Copy" position="4 3" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)",
             label),
         {{Fault::Doubled, "Copy"}}},
        {"a copy of a label that grows and fades over it",
         fmt::format(R"({}<Object name="Echo" scale="1.3" size="300 40"><Text text="灯の番人" fontSize="26"
                              alpha="0.5"/></Object>)",
                     label),
         {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
