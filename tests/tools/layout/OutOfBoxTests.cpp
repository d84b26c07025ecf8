/*
 * Checks that letters straying over the edge of the picture they lie on are reported as
 * Fault::OutOfBox, and that a text with a plate of its own is measured against that plate.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersThatStrayFromWhatTheyLieOn)
{
    kinds = {Fault::OutOfBox};
    // The button's top edge is at 50, and both the label and the tag span 34 to 66 across it; only
    // the tag brings its own picture. The long name has seven letters of 26 units, about 182,
    // which is too wide for a plate of 160 but fits one of 240.
    const Case cases[] = {
        {"a label across a button's edge",
         R"(<Object name="Face" size="200 100"><Image sprite="ui/White"/><Button/></Object>
            <Object name="Rest" position="0 50" size="200 32"><Text text="あと05:59" fontSize="24"/></Object>)",
         {{Fault::OutOfBox, "Rest"}}},
        {"a tag on a plate of its own across a button's edge",
         R"(<Object name="Face" size="200 100"><Image sprite="ui/White"/><Button/></Object>
            <Object name="Tag" position="0 50" size="160 32"><Image sprite="ui/White" color="#202020"/>
              <Text text="レア" fontSize="24"/></Object>)",
         {}},
        {"a label longer than its plate",
         R"(<Object name="Plate" size="160 50"><Image sprite="ui/White" color="#202040"/>
            <Object name="Label" size="240 40"><Text text="とても長い名前" fontSize="26"/></Object></Object>)",
         {{Fault::OutOfBox, "Label"}}},
        {"a label within its plate",
         R"(<Object name="Plate" size="240 50"><Image sprite="ui/White" color="#202040"/>
            <Object name="Label" size="240 40"><Text text="とても長い名前" fontSize="26"/></Object></Object>)",
         {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
