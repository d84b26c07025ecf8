/*
 * Checks when letters are reported as Fault::Faint for standing out too little from what lies
 * behind them. The cases vary the caption's colour, outline and backdrop, and whether its button
 * can be pressed.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindLettersThatStandOutTooLittle)
{
    kinds = {Fault::Faint};
    const auto button = [](std::string_view label, std::string_view button) {
        // The first placeholder is in the Button element and the second in the Text, so the
        // arguments go in the reverse order of the parameters.
        return fmt::format(R"(<Object name="Buy" size="300 80"><Image sprite="ui/White" color="#3A6EA5"/>
            <Button {}/><Object name="Caption" size="300 40"><Text text="購入する" fontSize="26" {}/></Object>
            </Object>)",
                           button, label);
    };
    // The tinted caption is only 32 steps lighter than its button in each channel. The toast's
    // icon reaches from -84 to -56 and the caption's rectangle starts at -60, so the dark icon
    // must not be taken for the caption's backdrop in place of the pill.
    const Case cases[] = {
        {"a caption tinted its button's colour", button(R"(color="#5A8EC5")", ""), {{Fault::Faint, "Caption"}}},
        {"a white caption", button("", ""), {}},
        {"a tinted caption with a dark outline",
         button(R"(color="#5A8EC5" outline="3" outlineColor="#0B0C1C")", ""),
         {}},
        {"a tinted caption of an inactive button", button(R"(color="#5A8EC5")", R"(interactable="false")"), {}},
        {"a white caption under a faint warm gradient",
         R"(<Object name="Row" size="300 80"><Image sprite="ui/White" color="#202040"/>
            <Object name="Warmth" anchor="stretch"><Image sprite="ui/White" gradient="#FFB54708 #FFB54738"/></Object>
            <Object name="Caption" size="300 40"><Text text="購入する" fontSize="26"/></Object></Object>)",
         {}},
        {"a dark label on a light pill",
         R"(<Object name="Toast" size="200 36"><Image sprite="ui/Pill" color="#6FD58A"/>
            <Object name="Icon" position="-70 0" size="28 28"><Image sprite="ui/White" color="#171A33"/></Object>
            <Object name="Caption" size="120 36"><Text text="Saved" fontSize="22" color="#171A33"/></Object></Object>)",
         {}},
        {"a label over nothing that is known", std::string(label), {}},
    };
    ExpectFaults(cases);
}

} // namespace
} // namespace Harness::LayoutCheck
