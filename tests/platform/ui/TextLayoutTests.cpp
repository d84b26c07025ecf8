/*
 * Lays out short texts and checks their line breaks, indents and font sizes, then the fonts and
 * glyphs behind them. The line-break cases run through LinesOf, which sets a text, flows it at a
 * wrap width and gathers each line's letters again. A full-width letter is as wide as the font
 * size, so wrap widths are given as a number of such letters. The phrase model decides which
 * breaks are on offer: an empty one leaves the rules of the script, and the shipped Japanese one
 * adds phrases.
 */
#include "platform/ui/text/GlyphRenderer.h"
#include "platform/ui/text/PhraseModel.h"
#include "platform/ui/text/TextLayout.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

constexpr float size = 10;
/// Without a model, a paragraph is one phrase, and its lines break between letters wherever the script allows.
const PhraseModel noPhrases;

std::vector<std::u32string> LinesOf(std::string_view text, float wrapWidth, const PhraseModel& phrases = noPhrases)
{
    TextLayout layout;
    layout.SetText(text, FontWeight::Regular, true, phrases);
    layout.Flow({.size = size, .wrapWidth = wrapWidth});
    std::vector<std::u32string> lines;
    for (const auto& line : layout.Lines()) {
        lines.emplace_back();
        // The end is one past the last letter. Spaces at a break belong to neither line, so three
        // spaces between lamp and wood show in neither.
        for (size_t i = line.first; i < line.end; ++i)
            lines.back() += layout.Letters()[i].character;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesAsTheScriptAllows)
{
    // The lines hold four letters. 。 and っ may not open a line, so え and き go down with them, and
    // 「 may not close one. A run of ー offers no allowed break and is cut at the width. A text that
    // ends in a line break ends with an empty line, and an empty text still has one line.
    const struct {
        std::string_view text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"あいうえおかき", {U"あいうえ", U"おかき"}}, {"あいうえ。お", {U"あいう", U"え。お"}},
        {"あいうきっと", {U"あいう", U"きっと"}},     {"あいう「え」", {U"あいう", U"「え」"}},
        {"あいう100回", {U"あいう", U"100回"}},       {"lamp   wood", {U"lamp", U"wood"}},
        {"ーーーーーー", {U"ーーーー", U"ーー"}},     {"あ\n\nい\n", {U"あ", U"", U"い", U""}},
        {"<b>あい</b>うえ", {U"あいうえ"}},           {"", {U""}},
        {"あいうえ/2万", {U"あいう", U"え/2万"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(text, 4 * size), lines) << text;
}

TEST(TextLayout, AParagraphEndsOnMoreThanALetterOrTwoWhereTheLineAboveCanSpareThem)
{
    // Filling the first line would give あいうえ and おか; one letter moves down, for three and three.
    // With おか。 below, the same move would leave three above four, so it is not made. Only the last
    // two lines of a paragraph change: 13 letters at a width of 6 go from 6, 6, 1 to 6, 4, 3.
    const struct {
        std::string_view text;
        float wrapWidth;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"あいうえおか", 4, {U"あいう", U"えおか"}},
        {"あいうえおかきく。", 6, {U"あいうえお", U"かきく。"}},
        {"あいうえおかき。", 6, {U"あいうえ", U"おかき。"}},
        {"あいうえおかっ", 6, {U"あいうえ", U"おかっ"}},
        {"交換できるようになります。", 11, {U"交換できるように", U"なります。"}},
        // Not inside a compound or a word in katakana, but before it.
        {"あいうえおかきの確率で防ぐ。", 10, {U"あいうえおかきの", U"確率で防ぐ。"}},
        {"あいうえおかきポイント+1。", 12, {U"あいうえおかき", U"ポイント+1。"}},
        {"あいうえおかきくけこさしす", 6, {U"あいうえおか", U"きくけこ", U"さしす"}},
        {"あいうえおかき\nあいうえおかき", 6, {U"あいうえ", U"おかき", U"あいうえ", U"おかき"}},
        // The line above would end up narrower than the last one.
        {"あいうえおか。", 4, {U"あいうえ", U"おか。"}},
        {"lantern a", 4, {U"lantern", U"a"}},
    };
    for (const auto& [text, wrapWidth, lines] : cases)
        EXPECT_EQ(LinesOf(text, wrapWidth * size), lines) << text;
}

// Each line of these ends where the model parts two phrases, but those of a phrase that is wider than its line.
TEST(TextLayout, JapaneseBreaksBetweenPhrasesUnlessOneIsWiderThanTheLine)
{
    // Digits and Latin letters are narrower than the full-width letters in which the widths are
    // counted. In the case of 味方全体の, 治す。 stays alone although it is short: 状態異常を has five letters
    // and 治す。 three, too many for a line of 6.
    const struct {
        std::string_view text;
        float wrapWidth;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"敵全体に威力175の火属性攻撃。", 12, {U"敵全体に威力175の", U"火属性攻撃。"}},
        {"HP割合が最も低い敵に威力110の火属性攻撃。HP40%以下の敵にはダメージ+50%。",
         19,
         {U"HP割合が最も低い敵に威力110の", U"火属性攻撃。HP40%以下の敵には", U"ダメージ+50%。"}},
        {"敵全体に威力175の木属性攻撃。味方全体のHPを3ターン10%ずつ回復。",
         24,
         {U"敵全体に威力175の木属性攻撃。味方全体のHPを", U"3ターン10%ずつ回復。"}},
        {"敵全体に威力280の火属性攻撃。味方全体の攻撃力を3ターン20%上げる。自分の覚醒ポイント+1。",
         19,
         {U"敵全体に威力280の火属性攻撃。", U"味方全体の攻撃力を3ターン20%上げる。", U"自分の覚醒ポイント+1。"}},
        {"デッキに入れておくと、最大MP+25%、状態異常と戦闘不能効果を20%の確率で防ぐ。",
         19,
         {U"デッキに入れておくと、最大MP+25%、", U"状態異常と戦闘不能効果を20%の", U"確率で防ぐ。"}},
        {"敵全体を25%の確率で戦闘不能にする（最終Waveは無効）。敵全体のMPを攻撃力の50%ぶん削る。",
         19,
         {U"敵全体を25%の確率で戦闘不能にする", U"（最終Waveは無効）。敵全体のMPを", U"攻撃力の50%ぶん削る。"}},
        {"所持済みのスペルのため変換されました。", 14, {U"所持済みのスペルの", U"ため変換されました。"}},
        {"味方全体の状態異常を治す。", 6, {U"味方全体の", U"状態異常を", U"治す。"}},
        {"「はい」と言った。", 5, {U"「はい」と", U"言った。"}},
        // The last line takes a whole phrase from the one above.
        {"戦闘不能効果を20%の確率で防ぐ。", 14, {U"戦闘不能効果を20%の", U"確率で防ぐ。"}},
        // ため変換されました。 is wider than the line, and so breaks between its letters.
        {"所持済みのスペルのため変換されました。", 6, {U"所持済みの", U"スペルのため", U"変換され", U"ました。"}},
        // English breaks at its spaces, as it did before there were phrases.
        {"Deals fire damage to every enemy, then burns them.",
         10,
         {U"Deals fire damage", U"to every enemy,", U"then burns them."}},
        {"Restores 10% of HP to all allies for 3 turns.",
         8,
         {U"Restores 10%", U"of HP to all", U"allies for 3", U"turns."}},
    };
    // The model has to be passed here, since LinesOf uses the empty one by default.
    for (const auto& [text, wrapWidth, lines] : cases)
        EXPECT_EQ(LinesOf(text, wrapWidth * size, PhraseModel::Japanese()), lines) << text << " at " << wrapWidth;
}

// A column of names that open with 「 lines up by the marks, as a column of names without them does by their letters.
TEST(TextLayout, ALineThatOpensWithAFullWidthBracketStartsByItsMark)
{
    // There is one entry for each expected line. A bracket in the middle of a line does not hang,
    // but the same bracket does once wrapping puts it first; an ASCII bracket never hangs in these
    // cases.
    const struct {
        std::string_view text;
        std::vector<bool> hangs;
    } cases[] = {
        {"「あい」", {true}},
        {"あ「い」", {false}},
        {"あいう「え」", {false, true}},
        {"（あ）\n『い』", {true, true}},
        {"(ab) cd", {false}},
        {"\n【あ】", {false, true}},
    };
    for (const auto& [text, hangs] : cases) {
        TextLayout layout;
        layout.SetText(text, FontWeight::Regular, false, noPhrases);
        layout.Flow({.size = size, .wrapWidth = 4 * size});
        // The loop below indexes the lines by the entries of hangs, so a different count has to
        // stop the test.
        ASSERT_EQ(layout.Lines().size(), hangs.size()) << text;
        for (size_t i = 0; i < hangs.size(); ++i) {
            const TextLayout::Line& line = layout.Lines()[i];
            float full = 0;
            for (size_t letter = line.first; letter < line.end; ++letter)
                full += layout.Advance(letter);
            // The indent is half the advance of the opening bracket, and comes off the line's
            // width too: 「あい」, 40 wide in full, has an indent of 5 and a width of 35. The advance
            // is read only where a hang is expected, so the empty line is never asked for a first
            // letter.
            const float indent = hangs[i] ? layout.Advance(line.first) / 2 : 0;
            EXPECT_FLOAT_EQ(line.indent, indent) << text << " line " << i;
            EXPECT_FLOAT_EQ(line.width, full - indent) << text << " line " << i;
        }
    }
}

TEST(TextLayout, TagsNestAndWhatIsNoTagStaysText)
{
    std::vector<Letter> letters;
    ReadRichText("<color=#FF0000>a<size=50%>b</size>c</color>d", FontWeight::Regular, letters);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].scale, 0.5f);
    // Closing the size brings the scale back to 1 but leaves the colour around it in force. Only
    // after the colour closes as well has a letter no colour of its own.
    EXPECT_EQ(letters[2].scale, 1);
    EXPECT_EQ(letters[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(letters[3].color);

    // An unknown tag, an end without a start, a colour that cannot be read and a lone < are all
    // kept as text. The great width keeps them on one line, so front() is the whole text.
    EXPECT_EQ(LinesOf("1<2 <i> </b> <color=x> <", 1000).front(), U"1<2 <i> </b> <color=x> <");
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMustAndMay)
{
    TextLayout layout;
    layout.SetText("あいうえお", FontWeight::Bold, false);
    layout.FlowToFit({.size = 30}, 16, {100, 40});
    // Five letters at 30 need 150; at 100 / 5 = 20 they just fit.
    EXPECT_EQ(layout.FontSize(), 20);
    layout.FlowToFit({.size = 30}, 16, {10, 40});
    // A width of 10 would need a size of 2, so the lower limit of 16 holds and the text stays
    // wider than its box.
    EXPECT_EQ(layout.FontSize(), 16);
}

TEST(Fonts, TheFallbackSuppliesMissingSymbols)
{
    EXPECT_TRUE(Fonts::Instance().Has(U'★'));
    EXPECT_FALSE(Fonts::Instance().Rasterize(U'★', FontWeight::Bold, 24).coverage.empty());
    // The fallback lacks this one as well, which shows that Has does not simply accept every
    // character.
    EXPECT_FALSE(Fonts::Instance().Has(U'\U0001F600'));
}

// The main thread takes the last glyphs before the other thread is likely to have come to them.
TEST(GlyphRenderer, GlyphsAreTheSameWhicheverThreadRendersThem)
{
    // The first two keys differ only in their last argument, and the space is the one key whose
    // image has no coverage.
    const std::vector<GlyphKey> keys{
        GlyphKey::For(U'灯', FontWeight::Regular, 28, 0),  GlyphKey::For(U'灯', FontWeight::Regular, 28, 2),
        GlyphKey::For(U'あ', FontWeight::Heavy, 40.3f, 3), GlyphKey::For(U'★', FontWeight::Bold, 24, 0),
        GlyphKey::For(U' ', FontWeight::Regular, 28, 2),   GlyphKey::For(U'り', FontWeight::Bold, 30, 1.5f),
    };
    GlyphRenderer renderer;
    std::vector<std::shared_ptr<GlyphOrder>> orders;
    // Orders are shared: the renderer is given them, while the test keeps its own pointers to take
    // the results by.
    for (const GlyphKey& key : keys)
        orders.push_back(std::make_shared<GlyphOrder>(key));
    renderer.Render(orders);

    const auto renderHere = [](const GlyphKey& key) {
        // The plain form is rendered first and handed on by reference through the callback. It
        // lives until the outer call returns, and the spelled-out return type keeps the lambda
        // from copying it.
        const GlyphImage plain = RenderGlyph(Fonts::Instance(), key.Plain(), {});
        return RenderGlyph(Fonts::Instance(), key, [&]() -> const GlyphImage& { return plain; });
    };
    // Goes from the last index down to 0. Comparing before the decrement keeps the unsigned index
    // from wrapping inside the loop.
    for (size_t i = keys.size(); i-- > 0;) {
        const GlyphImage expected = renderHere(keys[i]);
        // Take is given a way to render on this thread, for an order that the other thread has not
        // come to. Both ways have to give the same image, so the result does not depend on timing.
        EXPECT_EQ(orders[i]->Take([&] { return renderHere(keys[i]); }), expected) << i;
        EXPECT_EQ(expected.coverage.empty(), keys[i].character == U' ') << i;
    }
}

} // namespace
} // namespace Platform
