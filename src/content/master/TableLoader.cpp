/*
 * Reads the tab-separated table assets into MasterTables. LoadMasterTables visits each table and
 * loads it by its type; ReadTableRows walks the lines of one file, takes the first line that is
 * neither blank nor a comment as the header and passes the later ones to ReadRow. The checks
 * return a Status, to which the callers add the column, then the path and line. The first failure
 * ends the load of that table and goes to Halt.
 */
#include "content/master/TableLoader.h"

#include "content/master/MasterTables.h"
#include "core/base/Namespaces.h"
#include "platform/assets/AssetFiles.h"
#include "platform/system/Process.h"

namespace Sorvanta {
namespace {

using Cells = std::vector<std::string_view>;

// Left in place, these bytes would become part of the first header cell, and CheckHeader would
// reject the file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

Failure BlameColumn(size_t column, std::string_view name, std::string_view reason)
{
    return Fail("column {} ({}): {}", column + 1, name, reason);
}

Status CheckCellCount(const Cells& cells, const std::vector<Field>& columns)
{
    // The cell count is also the index of the first missing column: 5 cells for 7 columns blames
    // index 5, shown as column 6.
    if (cells.size() < columns.size())
        return BlameColumn(cells.size(), columns[cells.size()].name, "is missing");
    if (cells.size() > columns.size())
        return Fail("column {}: the table has only {} columns", columns.size() + 1, columns.size());
    return {};
}

Status CheckHeader(const Cells& cells, const std::vector<Field>& columns)
{
    // Names are compared before the count, so an inserted column is reported where it stands and
    // not just as one too many.
    for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
        if (cells[i] != columns[i].name)
            return BlameColumn(i, columns[i].name, fmt::format("the header says \"{}\"", cells[i]));
    }
    return CheckCellCount(cells, columns);
}

// The row must be of the type the columns describe, since they write through an untyped pointer.
// After a failure it may be partly filled.
Status ReadRow(const Cells& cells, const std::vector<Field>& columns, void* row)
{
    if (Status counted = CheckCellCount(cells, columns); !counted)
        return counted;
    ReadContext context;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (const Status read = cells[i].empty() ? Status{} : columns[i].readText(row, cells[i], context); !read)
            return BlameColumn(i, columns[i].name, read.Reason());
    }
    return {};
}

} // namespace

std::string TablePath(std::string_view tableName)
{
    return fmt::format("tables/{}.tsv", tableName);
}

Status ReadTableRows(std::string_view tableName, const FieldList& columns, const std::function<void*(int)>& addRow)
{
    const std::string path = TablePath(tableName);
    const auto file = AssetFiles::Read(path);
    if (!file)
        return file.Error();
    // The lines and cells are views into the file's text, so the file must stay alive until the
    // loop ends.
    std::string_view text = *file;
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    bool hasHeader = false;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before any line is skipped, so that errors give the line number an editor shows.
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // A data row whose first cell starts with # is skipped as well.
        if (line.empty() || line.starts_with('#'))
            continue;
        const Cells cells = Split(line, '\t');
        const Status read =
            hasHeader ? ReadRow(cells, columns.All(), addRow(number)) : CheckHeader(cells, columns.All());
        if (!read)
            return Fail("{}:{}: {}", path, number, read.Reason());
        hasHeader = true;
    }
    // Reached without a header when the file is empty or holds only blank lines and comments.
    return hasHeader ? Status{} : Fail("{}:1: the header is missing", path);
}

MasterTables LoadMasterTables()
{
    MasterTables tables;
    tables.ForEach([]<class Table>(Table& table) {
        if (auto loaded = LoadTable<Table>())
            table = std::move(*loaded);
        else
            Halt(loaded.Reason());
    });
    return tables;
}

} // namespace Sorvanta
