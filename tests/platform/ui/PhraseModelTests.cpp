/*
 * Checks where the phrase model starts phrases in Japanese paragraphs, and that it refuses damaged
 * model files. The helpers turn a paragraph into letters, ask the model about the gaps between
 * them, and put slashes at the phrase starts so that a failure can be read. Small model files made
 * here test the reader alone. The shipped model is shared and read on first use, so the fixture
 * resets the singletons around the tests that need a fresh read.
 */
#include "harness/LogWatch.h"
#include "harness/TemporaryFolder.h"
#include "platform/assets/AssetFiles.h"
#include "platform/base/Singletons.h"
#include "platform/base/Strings.h"
#include "platform/ui/text/PhraseModel.h"
#include "platform/ui/text/RichText.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace Platform {
namespace {

constexpr std::string_view modelPath = "text/JapanesePhrases.tsv";

std::vector<Letter> LettersOf(std::string_view text)
{
    std::vector<Letter> letters;
    ReadPlainText(text, FontWeight::Regular, letters);
    return letters;
}

std::vector<size_t> PhraseStarts(const PhraseModel& model, std::string_view paragraph)
{
    const std::vector<Letter> letters = LettersOf(paragraph);
    std::vector<size_t> starts;
    // Gap n lies before letter n, counted from 0. The start of the paragraph is not asked about,
    // and a paragraph of one letter or none has no gaps.
    for (size_t gap = 1; gap < letters.size(); ++gap) {
        if (model.StartsPhrase(letters, gap))
            starts.push_back(gap);
    }
    return starts;
}

/// The paragraph with a slash before each phrase but the first.
std::string Parted(std::string_view paragraph, const std::vector<size_t>& starts)
{
    std::string parted;
    size_t gap = 0;
    // Steps by code point, not by byte, so that the count keeps pace with the letter indexes in
    // starts.
    for (std::string_view rest = paragraph; !rest.empty(); ++gap) {
        if (std::ranges::count(starts, gap) != 0)
            parted += '/';
        AppendCodePoint(parted, PopCodePoint(rest));
    }
    return parted;
}

/// A model file around these rows, as the script that writes the shipped one would write it.
std::string Stamped(std::string_view rows)
{
    // The checksum covers the column names as well as the rows, but not the first line, which
    // carries it. Rows are counted by their line ends, so the last row needs one too.
    const std::string body = fmt::format("feature\tletters\tweight\n{}", rows);
    const auto count = std::ranges::count(rows, '\n');
    return fmt::format("version 0\trows {}\tchecksum {:016x}\n{}", count, PhraseModel::Checksum(body), body);
}

TEST(PhraseModel, PartsJapaneseAsTheModelsOwnScorerDoes)
{
    const std::string_view phrases[] = {
        "HP割合が/最も/低い敵に/威力110の/火属性攻撃。/HP40%以下の/敵には/ダメージ+50%。",
        "敵全体を/25%の/確率で/戦闘不能に/する/（最終Waveは/無効）。/敵全体の/MP を/攻撃力の/50%ぶん/削る。",
        "リストが/更新されると/また/交換できるようになります。",
        "「はい」と/言った。",
        "まだ/何も/ない",
        "あ",
        "",
    };
    for (const std::string_view expected : phrases) {
        // The expected text is also the input: stripped of its slashes, it has to get them back in
        // the same places.
        const std::string paragraph = ReplaceAll(expected, "/", "");
        EXPECT_EQ(Parted(paragraph, PhraseStarts(PhraseModel::Japanese(), paragraph)), expected);
    }

    // Count and checksum are right for these files, so a refusal has to come from the row itself.
    // The good row below shows that a file made this way is otherwise accepted.
    for (const std::string_view row : {"UW7\tあ\t1", "BW1\tあ\t1", "UW1\tあ\tone", "TW1\tあいう", ""})
        EXPECT_FALSE(PhraseModel::Read(Stamped(fmt::format("{}\n", row)))) << row;
    EXPECT_TRUE(PhraseModel::Read(Stamped("UW1\tあ\t1\n")));
}

// The package's own parser wrote where the phrases of each of the game's Japanese paragraphs start.
TEST(PhraseModel, PartsEveryParagraphOfTheGameAsThePackagesParserDoes)
{
    std::ifstream file(SORVANTA_TESTS_FOLDER "/platform/ui/JapanesePhraseStarts.tsv");
    ASSERT_TRUE(file) << "the expected phrase starts are missing";
    std::stringstream read;
    read << file.rdbuf();
    const std::string text = read.str();

    size_t paragraphs = 0;
    std::vector<std::string> differing;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty() || line.starts_with('#') || line.starts_with("starts\t"))
            continue;
        ++paragraphs;
        // The numbers before the first tab are letter indexes, as PhraseStarts returns them; the
        // paragraph is all that follows the tab.
        const size_t tab = line.find('\t');
        const std::string_view paragraph = line.substr(tab + 1);
        std::vector<size_t> expected;
        for (const std::string_view start : SplitWords(line.substr(0, tab)))
            expected.push_back(ParseNumber<size_t>(start).value());
        const std::vector<size_t> ours = PhraseStarts(PhraseModel::Japanese(), paragraph);
        if (ours != expected)
            differing.push_back(
                fmt::format("{}, where ours is {}", Parted(paragraph, expected), Parted(paragraph, ours)));
    }
    // Without this, a list with no paragraphs would pass, as nothing in it could differ.
    EXPECT_GT(paragraphs, 1000u);
    constexpr size_t shown = 5;
    EXPECT_TRUE(differing.empty()) << fmt::format("{} of {} paragraphs part otherwise, such as:\n{}", differing.size(),
                                                  paragraphs, fmt::join(differing | std::views::take(shown), "\n"));
}

// A letter outside the basic plane is one letter, which no weight names, and no phrase starts inside it.
TEST(PhraseModel, CountsLettersNotUtf16Units)
{
    const std::string paragraph = "敵全体に威力175の火属性攻撃。味方全体のHPを回復。";
    const auto startsWith = [&](std::string_view letter) {
        return PhraseStarts(PhraseModel::Japanese(), ReplaceAll(paragraph, "火", letter));
    };
    // U+2000B takes two UTF-16 units and U+E000 one. If units were counted, the starts after the
    // letter would be one higher in the first result.
    EXPECT_EQ(startsWith("\U0002000B"), startsWith("\uE000"));
}

class ShippedPhraseModel : public testing::Test {
protected:
    // Another test may have read the shipped model already.
    ShippedPhraseModel() { Singletons::Reset(); }
    // Keeps a model that was refused here from staying in place for later tests.
    ~ShippedPhraseModel() override { Singletons::Reset(); }

    /// Where the shipped model, if it has been read, starts phrases in a sentence that has several.
    static std::vector<size_t> SamplePhrases()
    {
        return PhraseStarts(PhraseModel::Japanese(), "敵全体に威力の高い火属性攻撃をする");
    }
};

TEST_F(ShippedPhraseModel, LoadsIntactWithoutAWord)
{
    // The watch has to exist before SamplePhrases, whose call to Japanese is what reads the model.
    const Harness::LogWatch log;
    EXPECT_FALSE(SamplePhrases().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ShippedPhraseModel, RefusesADamagedFileWithOneLineThatNamesItAndThenBreaksBetweenLetters)
{
    const std::string intact = AssetFiles::Read(modelPath).ValueOr("");
    const std::vector<std::string_view> lines = Split(intact, '\n');
    // Also catches a failed read, which gives an empty text, and makes sure that lines[2] exists.
    ASSERT_GT(lines.size(), 100u);
    const auto joined = [](std::span<const std::string_view> some) {
        return fmt::format("{}\n", fmt::join(some, "\n"));
    };
    // The byte after the second line end, so that a change falls in a row and not in the version
    // line or the column names.
    const size_t firstRow = intact.find('\n', intact.find('\n') + 1) + 1;
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string text = intact;
        // If the text to change is not found, the position is npos and replace throws, so a case
        // cannot quietly run on an intact file.
        return text.replace(text.find(from, firstRow), from.size(), to);
    };
    const std::string_view weight = Split(lines[2], '\t').back();
    const struct {
        std::string_view damage;
        std::string text;
    } cases[] = {
        {"cut at a row boundary", joined(std::span(lines).first(lines.size() / 2))},
        {"empty", ""},
        {"header only", joined(std::span(lines).first(2))},
        {"without its first line", intact.substr(intact.find('\n') + 1)},
        {"without its header row", joined(std::span(lines).first(1)) + joined(std::span(lines).subspan(2))},
        {"a letter garbled", changed("の", "\uFFFD")},
        {"a weight changed",
         changed(fmt::format("\t{}\n", weight), fmt::format("\t{}\n", *ParseNumber<int>(weight) + 1))},
    };
    for (const auto& [damage, text] : cases) {
        Harness::TemporaryFolder folder;
        folder.Write(modelPath, text);
        AssetFiles::Overlay(folder.Path());
        {
            // The watch ends with this block, before the reset, so that it counts only what is
            // logged while the model is read and used.
            Harness::LogWatch log;
            // A refused model starts no phrases at all, rather than working with the rows that
            // could still be read.
            EXPECT_TRUE(SamplePhrases().empty()) << damage;
            const std::vector<std::string> errors = log.TakeErrors();
            // Has to stop the test on any other count, since front() below needs an error to read.
            ASSERT_EQ(errors.size(), 1u) << damage;
            EXPECT_EQ(log.Lines().size(), 1u) << damage;
            EXPECT_TRUE(errors.front().starts_with(fmt::format("{}: ", modelPath))) << damage << ": " << errors.front();
        }
        // Drops the refused model, so that the next case reads its own file.
        Singletons::Reset();
    }
}

} // namespace
} // namespace Platform
