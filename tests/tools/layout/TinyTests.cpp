/*
 * Checks that letters are judged by the size at which they are drawn, not by the `fontSize` that
 * they ask for: shrinking to fit and a parent's scale, which turns 26 into 13, both count.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersTooSmallToRead)
{
    kinds = {Fault::Tiny};
    const Case cases[] = {
        {"labels of 26 units", std::string(cleanLayout), {}},
        {"a text that shrinks to fit below the least size",
         R"(<Object name="Count" size="60 40"><Text text="x12345" fontSize="26" minFontSize="8"/></Object>)",
         {{Fault::Tiny, "Count"}}},
        {"a scaled-down icon's label",
         R"(<Object scale="0.5"><Object name="Owned" size="200 40"><Text text="99" fontSize="26"/></Object></Object>)",
         {{Fault::Tiny, "Owned"}}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
