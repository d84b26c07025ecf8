/*
 * Checks that a label and a button low on the screen are reported when a banner 100 units high
 * covers the bottom edge. Both are placed less than 100 units up, so the strip overlaps them. The
 * backdrop also reaches under the strip but is not expected among the faults, and neither is the
 * banner's own slogan.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindWhatTheBannerHides)
{
    kinds = {Fault::UnderBanner};
    constexpr std::string_view banner = R"(
<Object name="AdBanner" anchor="stretch"><Object name="Strip" anchor="bottom-stretch" size="0 100">
  <Image sprite="ui/White" blocksTouches="true"/>
  <Object name="Slogan" size="400 30"><Text text="灯をともそう" fontSize="22"/></Object>
</Object></Object>)";
    // A control as large as the screen is a backdrop that answers a tap anywhere.
    constexpr std::string_view bottom = R"(
<Object name="Backdrop" size="6000 6000"><Image sprite="ui/White" color="#00000001"/><Button/></Object>
<Object name="Menu" anchor="bottom" position="0 40" size="300 88"><Image sprite="ui/White"/><Button/></Object>
<Object name="Note" anchor="bottom" position="200 60" size="300 40"><Text text="灯" fontSize="26"/></Object>)";
    EXPECT_EQ(FaultsOf({{0, bottom}, {600, banner}}),
              Faults({{Fault::UnderBanner, "Note"}, {Fault::UnderBanner, "Menu"}}));
}

} // namespace
} // namespace Harness::LayoutCheck
