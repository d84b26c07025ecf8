#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersOnAPictureThatIsNotTheirBackdrop)
{
    kinds = {Fault::OnPicture};
    // A button with an icon at its left, and a label across its middle.
    const auto button = [](std::string_view iconPlace) {
        return fmt::format(R"(<Object name="Start" size="300 80"><Image sprite="ui/White" color="#202040"/><Button/>
            <Object name="Icon" position="{}" size="40 40"><Image sprite="ui/White"/></Object>
            <Object name="Label" size="300 40"><Text text="Start" fontSize="26"/></Object></Object>)",
                           iconPlace);
    };
    const Case cases[] = {
        {"an icon under a label's first letter, in one button", button("-40 0"), {{Fault::OnPicture, "Label"}}},
        {"an icon beside a label", button("-120 0"), {}},
        {"a label on a plate", std::string(cleanLayout), {}},
        {"words across a figure's legs",
         R"(<Object name="Figure" size="200 420"><Image sprite="ui/White" color="#202040"/></Object>
            <Object name="Words" position="0 -150" size="400 60"><Text text="LEVEL UP!" fontSize="48"/></Object>)",
         {}},
        {"a copy of a label that grows over it, past its disc",
         R"(<Object name="Disc" size="44 44"><Image sprite="ui/Circle" color="#202040"/></Object>
            <Object name="Level" size="40 40"><Text text="零" fontSize="24"/></Object>
            <Object name="Echo" size="40 40" scale="1.8"><Text text="零" fontSize="24"/></Object>)",
         {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
