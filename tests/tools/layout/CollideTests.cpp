#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindPicturesThatLieAcrossEachOther)
{
    kinds = {Fault::Collide};
    constexpr std::string_view icon = R"(<Object name="Icon" size="100 100"><Image sprite="ui/White"/></Object>)";
    constexpr std::string_view frame =
        R"(<Object name="Frame" size="200 200"><Image sprite="ui/RoundedOutline"/></Object>)";
    const Case cases[] = {
        {"a tag across an icon's top edge",
         fmt::format(R"({}<Object name="Tag" position="0 50" size="80 30"><Image sprite="ui/White"/></Object>)", icon),
         {{Fault::Collide, "Tag"}}},
        {"dots across a frame's border",
         fmt::format(R"({}<Object name="Dots" position="0 94" size="60 20"><Image sprite="ui/White"/></Object>)",
                     frame),
         {{Fault::Collide, "Dots"}}},
        {"a badge placed on an icon",
         fmt::format(R"({}<Object name="Badge" position="20 20" size="40 40"><Image sprite="ui/White"/></Object>)",
                     icon),
         {}},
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
        {"a star pinned on an icon's corner",
         fmt::format(R"({}<Object name="Star" position="-46 46" size="40 40"><Image sprite="ui/White"/></Object>)",
                     icon),
         {}},
        {"a count plate across an icon's foot, from corner to corner",
         fmt::format(R"({}<Object name="Plate" position="0 -50" size="120 30"><Image sprite="ui/White"/></Object>)",
                     icon),
         {{Fault::Collide, "Plate"}}},
        {"a button as large as the icon across its corner",
         fmt::format(R"({}<Object name="Button" position="70 70" size="100 100"><Image sprite="ui/White"/></Object>)",
                     icon),
         {{Fault::Collide, "Button"}}},
        {"a knob across a slider's track",
         R"(<Object name="Track" size="400 20"><Image sprite="ui/White"/></Object>
            <Object name="Knob" position="100 0" size="50 50"><Image sprite="ui/White"/></Object>)",
         {}},
        {"a knob that reaches only halfway across the track",
         R"(<Object name="Track" size="400 20"><Image sprite="ui/White"/></Object>
            <Object name="Knob" position="100 30" size="50 50"><Image sprite="ui/White"/></Object>)",
         {{Fault::Collide, "Knob"}}},
        {"a name plate across a figure's feet",
         R"(<Object name="Figure" size="300 420"><Image sprite="ui/White"/></Object>
            <Object name="NamePlate" position="0 -210" size="250 60"><Image sprite="ui/White"/></Object>)",
         {}},
        {"art on its card's wash, partly over the wash's fade",
         R"(<Object name="Wash" size="300 100"><Image sprite="ui/FadeLeft"/></Object>
            <Object name="Art" position="75 0" size="120 90"><Image sprite="ui/White"/></Object>)",
         {}},
        {"pictures apart",
         fmt::format(R"({}<Object name="Tag" position="0 100" size="80 30"><Image sprite="ui/White"/></Object>)", icon),
         {}},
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
    const Case cases[] = {
        {"gems across the picture's foot on a turned card", card("-170 -42"), {{Fault::Collide, "Gems"}}},
        {"gems on the picture, and art that the card's window clips", card("-170 -20"), {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
