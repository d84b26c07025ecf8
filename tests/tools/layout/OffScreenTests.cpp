/*
 * Checks that letters past the screen's edge are reported as Fault::OffScreen.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersOffTheScreen)
{
    kinds = {Fault::OffScreen};
    const Case cases[] = {
        {"labels within the screen", std::string(cleanLayout), {}},
        {"a label off the screen's edge",
         R"(<Object name="Edge" anchor="left" position="-20 0" size="120 40"><Text text="灯" fontSize="26"
                    align="left"/></Object>)",
         {{Fault::OffScreen, "Edge"}}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
