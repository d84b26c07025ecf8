/*
 * Checks how texts are looked up in the localization table and how labels and pictures on screen
 * change with the device's language. The fixture starts in Japanese, and the tests switch the
 * language before they look up a text or show a layout.
 */
#include "core/localization/LocalizationManager.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "platform/system/Device.h"
#include "platform/ui/Image.h"
#include "support/WidgetFixture.h"

namespace Sorvanta {
namespace {

using Localization = WidgetFixture;
using LocalizationManager::GetLocalizedString;

TEST_F(Localization, TextsComeFromTheFirstExactlyMatchingRow)
{
    // Two rows share the same category and key, and the first one must win.
    WriteAsset("tables/LocalizationData.tsv",
               "category\tkey\tjp\ten\nMenu\tRest\t休む\tRest\nMenu\tRest\t寝る\tSleep\n");
    EXPECT_EQ(GetLocalizedString("Menu.Rest"), "休む");
    // A language without a column of its own gets the English text.
    Device::Current().language = "fr";
    EXPECT_EQ(GetLocalizedString("Menu", "Rest"), "Rest");
    // A key needs one dot between category and key and the same letter case. Anything else gives
    // an empty text, not an error.
    for (const auto* key : {"MenuRest", "Menu.Rest.", "Menu..Rest", "menu.rest", ""})
        EXPECT_EQ(GetLocalizedString(key), "") << key;
    // A text without a row stands as it is written.
    Device::Current().language = "ja";
    EXPECT_EQ(LocalizationManager::GetLocalizedStringOr("Menu", "Rest"), "休む");
    EXPECT_EQ(LocalizationManager::GetLocalizedStringOr("Menu", "起きる"), "起きる");
}

TEST_F(Localization, LabelsAndPicturesSwitchOnlyOutsideJapanese)
{
    constexpr std::string_view layout = R"(
        <Object use="text/Label" text="休む" en="Rest"/>
        <Object use="text/Label" text="HP"><TextLocalizer englishFontSize="20"/></Object>
        <Object size="10"><Image sprite="ui/White"/><ImageLocalizer englishSprite="ui/Knob"/></Object>)";
    // The layout is shown once for each language, because the comparison needs the untouched
    // Japanese objects next to the English ones.
    const GameObject& japanese = Show(layout);
    EXPECT_EQ(japanese.GetComponentInChildren<Text>()->GetText(), "休む");
    EXPECT_EQ(japanese.Child(2).Size(), Vector2(10));

    Device::Current().language = "en";
    const GameObject& english = Show(layout);
    const auto labels = english.GetComponentsInChildren<Text>();
    EXPECT_EQ(labels[0]->GetText(), "Rest");
    // Translating the text leaves the font size alone. The second label shows the reverse, where a
    // size is given without a translation.
    EXPECT_EQ(labels[0]->fontSize, japanese.GetComponentInChildren<Text>()->fontSize);
    EXPECT_EQ(labels[1]->GetText(), "HP");
    EXPECT_EQ(labels[1]->fontSize, 20);
    // The English sprite brings its own size of 56 in place of the 10 from the layout.
    EXPECT_EQ(english.Child(2).Size(), Vector2(56));
}

TEST_F(Localization, ALabelThatTheCodeSetsIsNotTranslatedAway)
{
    Device::Current().language = "en";
    const Ref<OkCancelPopup> popup = Popups().Open<OkCancelPopup>();
    // Seeing the translation here first proves that the label has one which could overwrite the
    // text set below.
    EXPECT_EQ(TextOf(*popup, "Close/Label"), "Cancel");
    popup->SetUp("", "", "はい", "あとで", {}, true);
    // The frames give a late localizer time to run, so an overwritten text would show.
    Step(2);
    EXPECT_EQ(TextOf(*popup, "Close/Label"), "あとで");
}

} // namespace
} // namespace Sorvanta
