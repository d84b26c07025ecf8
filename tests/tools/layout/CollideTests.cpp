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
        {"pictures apart",
         fmt::format(R"({}<Object name="Tag" position="0 100" size="80 30"><Image sprite="ui/White"/></Object>)", icon),
         {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
