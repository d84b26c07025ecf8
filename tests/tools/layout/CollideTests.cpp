/*
 * Draws scenes in which one picture crosses another's edge and checks which crossings are reported
 * as Fault::Collide. The first test lays one more picture over a few base ones; the second asks
 * the same inside a turned card with a masked window. ExpectFaults shows each case on a canvas of
 * its own and compares the whole list of faults, so an extra finding fails a case just as a
 * missing one does.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindPicturesThatLieAcrossEachOther)
{
    kinds = {Fault::Collide};
    constexpr std::string_view icon = R"(<Object name="Icon" size="100 100"><Image sprite="ui/White"/></Object>)";
    constexpr std::string_view frame =
        R"(<Object name="Frame" size="200 200"><Image sprite="ui/RoundedOutline"/></Object>)";
    constexpr std::string_view track = R"(<Object name="Track" size="400 20"><Image sprite="ui/White"/></Object>)";
    // A white picture of that name, place and size, drawn over what lies below.
    const auto over = [](std::string_view below, std::string_view name, std::string_view place, std::string_view size) {
        return fmt::format(R"({}<Object name="{}" position="{}" size="{}"><Image sprite="ui/White"/></Object>)", below,
                           name, place, size);
    };
    // Positions are offsets from the centre with y upwards, so the icon spans -50 to 50. The tag
    // at 50, 30 high, spans 35 to 65 and straddles the top edge; the badge spans 0 to 40 and stays
    // inside. The star straddles a corner too, but passes at 40 units against the icon's 100,
    // while the button of 100 does not. The knob at y 0 spans -25 to 25, across the whole track of
    // -10 to 10; at y 30 it starts at 5 and enters by 5 units.
    const Case cases[] = {
        {"a tag across an icon's top edge", over(icon, "Tag", "0 50", "80 30"), {{Fault::Collide, "Tag"}}},
        {"dots across a frame's border", over(frame, "Dots", "0 94", "60 20"), {{Fault::Collide, "Dots"}}},
        {"a badge placed on an icon", over(icon, "Badge", "20 20", "40 40"), {}},
        {"a picture under its frame",
         fmt::format(R"(<Object name="Art" size="190 190"><Image sprite="ui/White"/></Object>{})", frame),
         {}},
        {"a tag on a plate over a frame that the plate hides",
         R"(<Object name="Frame" size="180 80"><Image sprite="ui/RoundedOutline"/></Object>
            <Object name="Plate" size="200 100"><Image sprite="ui/White"/></Object>
            <Object name="Tag" position="0 -30" size="60 30"><Image sprite="ui/White" color="#202040"/></Object>)",
         {}},
        {"a window's own crest across its edge",
         R"(<Object name="Window" size="300 200"><Image sprite="ui/Rounded"/>
              <Object name="Crest" position="0 100" size="80 40"><Image sprite="ui/White"/></Object></Object>)",
         {}},
        {"a star pinned on an icon's corner", over(icon, "Star", "-46 46", "40 40"), {}},
        {"a count plate across an icon's foot, from corner to corner",
         over(icon, "Plate", "0 -50", "120 30"),
         {{Fault::Collide, "Plate"}}},
        {"a button as large as the icon across its corner",
         over(icon, "Button", "70 70", "100 100"),
         {{Fault::Collide, "Button"}}},
        {"a knob across a slider's track", over(track, "Knob", "100 0", "50 50"), {}},
        {"a knob that reaches only halfway across the track",
         over(track, "Knob", "100 30", "50 50"),
         {{Fault::Collide, "Knob"}}},
        {"a name plate across a figure's feet",
         over(R"(<Object name="Figure" size="300 420"><Image sprite="ui/White"/></Object>)", "NamePlate", "0 -210",
              "250 60"),
         {}},
        {"art on its card's wash, partly over the wash's fade",
         over(R"(<Object name="Wash" size="300 100"><Image sprite="ui/FadeLeft"/></Object>)", "Art", "75 0", "120 90"),
         {}},
        {"pictures apart", over(icon, "Tag", "0 100", "80 30"), {}},
    };
    ExpectFaults(cases);
}

TEST_F(LayoutChecks, FindPicturesThatLieAcrossEachOtherOnATurnedCard)
{
    kinds = {Fault::Collide};
    // A card turned as the hand's cards are, with its picture and gems on it, inside a window that clips its art.
    const auto card = [](std::string_view gemsPlace) {
        return fmt::format(
            R"(<Object name="Card" rotation="0 0 14" size="440 100"><Image sprite="ui/White" color="#202040"/>
            <Object name="Picture" position="-171 0" size="78 78"><Image sprite="ui/White"/></Object>
            <Object name="Gems" position="{}" size="60 24"><Image sprite="ui/White" color="#C03040"/></Object>
            <Object name="Scene" position="150 0" size="120 92"><Mask/>
              <Object name="Wash" anchor="stretch"><Image sprite="ui/White" color="#404080"/></Object>
              <Object name="Art" size="50 140"><Image sprite="ui/White" color="#E0C080"/></Object></Object></Object>)",
            gemsPlace);
    };
    // Measured along the turned card, the picture's foot is at -39. Gems 24 high at -42 span -54
    // to -30 and cross it; at -20 they span -32 to -8 and lie inside. The art reaches 70 up and
    // down, but the mask ends at 46, so the cut part must not count as crossing.
    const Case cases[] = {
        {"gems across the picture's foot on a turned card", card("-170 -42"), {{Fault::Collide, "Gems"}}},
        {"gems on the picture, and art that the card's window clips", card("-170 -20"), {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
