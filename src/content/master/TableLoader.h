#pragma once

#include "platform/data/Fields.h"

#include <functional>

// A table is the UTF-8 file tables/<tableName>.tsv: a header that names the row's fields in their order, then one row
// to a line. Blank lines and lines that start with "#" are passed over, and an empty cell keeps the field's default.
namespace Sorvanta {

struct MasterTables;

/// The path of a table below the asset folder.
std::string TablePath(std::string_view tableName);

/// Reads each row into the object that `addRow` gives for its line number. A failure names file, line and column.
Platform::Status ReadTableRows(std::string_view tableName, const Platform::FieldList& columns,
                               const std::function<void*(int line)>& addRow);

/// Loads one table. `lines`, when given, receives each row's line number.
template <class Table>
Platform::Result<Table> LoadTable(std::vector<int>* lines = nullptr)
{
    Table table;
    const auto addRow = [&](int line) -> void* {
        if (lines)
            lines->push_back(line);
        return &table.param.emplace_back();
    };
    if (auto read = ReadTableRows(Table::tableName, Platform::FieldsOf<typename Table::Param>(), addRow); !read)
        return read.Error();
    return table;
}

/// Loads every master table. One that cannot be read halts the game, which would otherwise save what it made of the
/// gap.
MasterTables LoadMasterTables();

} // namespace Sorvanta
