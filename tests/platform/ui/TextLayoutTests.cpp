#include "platform/ui/text/TextLayout.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

constexpr float size = 10;

std::vector<std::u32string> LinesOf(std::string_view text, float wrapWidth)
{
    TextLayout layout;
    layout.SetText(text, FontWeight::Regular, true);
    layout.Flow({.size = size, .wrapWidth = wrapWidth});
    std::vector<std::u32string> lines;
    for (const auto& line : layout.Lines()) {
        lines.emplace_back();
        for (size_t i = line.first; i < line.end; ++i)
            lines.back() += layout.Letters()[i].character;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesAsTheScriptAllows)
{
    const struct {
        std::string_view text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"あいうえおか", {U"あいうえ", U"おか"}}, {"あいうえ。お", {U"あいう", U"え。お"}},
        {"あいうきっと", {U"あいう", U"きっと"}}, {"あいう「え」", {U"あいう", U"「え」"}},
        {"あいう100回", {U"あいう", U"100回"}},   {"lamp   wood", {U"lamp", U"wood"}},
        {"ーーーーーー", {U"ーーーー", U"ーー"}}, {"あ\n\nい\n", {U"あ", U"", U"い", U""}},
        {"<b>あい</b>うえ", {U"あいうえ"}},       {"", {U""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(text, 4 * size), lines) << text;
}

TEST(TextLayout, TagsNestAndWhatIsNoTagStaysText)
{
    std::vector<Letter> letters;
    ReadRichText("<color=#FF0000>a<size=50%>b</size>c</color>d", FontWeight::Regular, letters);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].scale, 0.5f);
    EXPECT_EQ(letters[2].scale, 1);
    EXPECT_EQ(letters[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(letters[3].color);

    EXPECT_EQ(LinesOf("1<2 <i> </b> <color=x> <", 1000).front(), U"1<2 <i> </b> <color=x> <");
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMustAndMay)
{
    TextLayout layout;
    layout.SetText("あいうえお", FontWeight::Bold, false);
    layout.FlowToFit({.size = 30}, 16, {100, 40});
    EXPECT_EQ(layout.FontSize(), 20);
    layout.FlowToFit({.size = 30}, 16, {10, 40});
    EXPECT_EQ(layout.FontSize(), 16);
}

TEST(Fonts, TheFallbackSuppliesMissingSymbols)
{
    EXPECT_TRUE(Fonts::Instance().Has(U'★'));
    EXPECT_FALSE(Fonts::Instance().Rasterize(U'★', FontWeight::Bold, 24).coverage.empty());
    EXPECT_FALSE(Fonts::Instance().Has(U'\U0001F600'));
}

} // namespace
} // namespace Platform
