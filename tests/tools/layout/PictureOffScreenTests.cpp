/*
 * Checks when a picture that leaves the screen is reported as Fault::PictureOffScreen.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindPicturesOffTheScreen)
{
    kinds = {Fault::PictureOffScreen};
    // The logo's top is 40 of its 200 units above the screen. A backdrop larger than the screen on
    // every side is meant to bleed, and a fade loses nothing visible at its clear end.
    const Case cases[] = {
        {"a logo with its top off the screen",
         R"(<Object name="Logo" anchor="top" position="0 40" size="300 200"><Image sprite="ui/White"/></Object>)",
         {{Fault::PictureOffScreen, "Logo"}}},
        {"a backdrop that bleeds past every edge",
         R"(<Object name="Backdrop" size="6000 6000"><Image sprite="ui/White"/></Object>)",
         {}},
        {"a fade whose clear end runs off the screen",
         R"(<Object name="Fade" anchor="left" position="100 0" size="600 60"><Image sprite="ui/FadeLeft"/></Object>)",
         {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
