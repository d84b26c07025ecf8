#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindControlsOutOfReach)
{
    kinds = {Fault::Lost};
    constexpr std::string_view bar =
        R"(<Object name="Bar" anchor="top-stretch" size="0 60"><Image sprite="ui/White" blocksTouches="true"/></Object>)";
    const auto button = [](std::string_view anchor, std::string_view position) {
        return fmt::format(R"(<Object name="Menu" anchor="{}" position="{}" size="300 80"><Image sprite="ui/White"/>
                              <Button/></Object>)",
                           anchor, position);
    };
    EXPECT_EQ(FaultsOf({{0, button("left", "-150 0")}}), Faults({{Fault::Lost, "Menu"}})) << "half off the screen";
    EXPECT_EQ(FaultsOf({{0, button("top", "0 -40")}, {100, bar}}), Faults({{Fault::Lost, "Menu"}})) << "under a bar";
    EXPECT_EQ(FaultsOf({{0, button("top", "0 -120")}, {100, bar}}), Faults{}) << "below a bar";
}

} // namespace
} // namespace Harness::LayoutCheck
