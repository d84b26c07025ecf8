/*
 * Checks that the fonts can draw the text in the .tsv and .xml assets, and that the localization
 * table has both languages with matching placeholders. CheckTexts runs the table check first and
 * then reads the files as raw text, so the glyph check does not depend on the table having loaded.
 */
#include "content-check/rules/Rules.h"
#include "platform/assets/AssetFiles.h"
#include "platform/base/Strings.h"
#include "platform/ui/text/Font.h"

namespace Sorvanta::ContentCheck {
namespace {

void CheckGlyphs(Report& report, std::string_view place, std::string_view text)
{
    while (!text.empty()) {
        const char32_t character = PopCodePoint(text);
        // Characters up to U+007E, control characters among them, are not looked up; one such as
        // U+00E9 is.
        if (character > U'~' && !Fonts::Instance().Has(character))
            report.Add(fmt::format("{}: the fonts have no U+{:04X}", place, static_cast<uint32_t>(character)));
    }
}

void CheckGlyphs(Report& report, const std::string& path)
{
    const std::string text = AssetFiles::Read(path).ValueOr("");
    const std::vector<std::string_view> lines = Split(text, '\n');
    const bool isTable = path.ends_with(".tsv");
    const std::vector<std::string_view> columns =
        isTable ? Split(lines.front(), '\t') : std::vector<std::string_view>{};
    for (size_t line = 0; line < lines.size(); ++line) {
        // The column advances only while the header has a name for it. In a .tsv file the second
        // cell of the third line is placed as path:3 with the second header name; cells past the
        // header, and those of .xml files, get no name.
        for (size_t column = 0; std::string_view cell : Split(lines[line], '\t')) {
            const std::string name = column < columns.size() ? fmt::format(": {}", columns[column++]) : "";
            CheckGlyphs(report, fmt::format("{}:{}{}", path, line + 1, name), cell);
        }
    }
}

/// The placeholders of a text that the code fills in, such as {0} and {1:02}, sorted.
std::vector<std::string_view> PlaceholdersOf(std::string_view text)
{
    std::vector<std::string_view> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        // An opening brace that is never closed ends the search, and the placeholders found before
        // it still count.
        if (close == std::string_view::npos)
            break;
        found.push_back(text.substr(open, close - open + 1));
    }
    // Sorting lets a translation reorder its values: "{1} of {0}" matches "{0}/{1}". Repeats and
    // formats still count, so {0} and {0:02} differ.
    std::ranges::sort(found);
    return found;
}

void CheckLocalization(Report& report)
{
    Excel::LocalizationData table;
    if (!report.Load(table))
        return;
    // One key may recur in different categories, but not within one.
    CheckUnique(report, table, "key", [](const auto& row) { return std::pair(row.category, row.key); });
    CheckRows(report, table, [](const auto& row, const RowCheck& check) {
        check.Expect(!row.jp.empty(), "jp", "the text is missing");
        check.Expect(!row.en.empty(), "en", "the text is missing");
        // The code fills either text with the same values, and a placeholder that one lacks would stop the game.
        check.Expect(PlaceholdersOf(row.en) == PlaceholdersOf(row.jp), "en", "its placeholders differ from jp's");
    });
}

} // namespace

void CheckTexts(Report& report)
{
    CheckLocalization(report);
    for (std::string_view extension : {".tsv", ".xml"}) {
        for (const std::string& path : AssetFiles::List("", extension))
            CheckGlyphs(report, path);
    }
}

} // namespace Sorvanta::ContentCheck
