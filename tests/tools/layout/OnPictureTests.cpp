/*
 * Checks when letters are reported as Fault::OnPicture for running onto a picture that is not
 * their backdrop. The first test uses upright buttons, figures and discs, the second a turned
 * card, where letters and picture are compared only if they are turned alike.
 */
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
    // The icon at -40 spans -60 to -20 and reaches under the centred label; at -120 it ends at
    // -100, clear of the letters. The button's own picture lies under the label in both and is no
    // fault. The echo's letter grows from 24 to 43.2 units and its rectangle to 72, past the disc
    // of 44, yet must pass.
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

TEST_F(LayoutChecks, FindLettersOnAPictureTurnedAlikeWithThem)
{
    kinds = {Fault::OnPicture};
    // A card turned as a hand of cards turns it, with a disc at its corner and a name along its top.
    const auto card = [](std::string_view discPlace, std::string_view discTurn = "0 0 0") {
        return fmt::format(R"(<Object name="Card" rotation="0 0 14" size="440 100">
            <Object name="Back" anchor="stretch"><Image sprite="ui/White" color="#202040"/></Object>
            <Object name="Disc" anchor="top-left" position="{}" rotation="{}" size="42 42"><Image sprite="ui/White"/></Object>
            <Object name="Name" anchor="top-left" position="100 -10" size="260 40"><Text text="灯の番人" fontSize="26" align="left"/></Object>
            </Object>)",
                           discPlace, discTurn);
    };
    // Along the card, the disc at 96 spans 96 to 138 and the name starts at 100, so its first
    // letter lies on the disc. At -10 the disc ends at 32. The last disc keeps the first one's
    // place and is turned a further 20 degrees, so only the turn accounts for the different
    // result.
    const Case cases[] = {
        {"a disc under a turned card's name", card("96 2"), {{Fault::OnPicture, "Name"}}},
        {"a disc at a turned card's corner", card("-10 6"), {}},
        {"a disc turned otherwise than the name, which is not judged", card("96 2", "0 0 20"), {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
