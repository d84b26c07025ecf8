#pragma once

#include "content/master/MasterDataManager.h"
#include "content/master/TableLoader.h"
#include "core/base/Namespaces.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Sorvanta::ContentCheck {

/// The problems found so far, each as "file:line: column: reason" with as much of the place as is known.
class Report {
public:
    /// Many rows may lead to one broken file, so a problem that is already listed is left out.
    void Add(std::string problem);
    /// A problem of a table as a whole, such as a missing row.
    void ExpectOfTable(bool holds, std::string_view tableName, std::string_view reason);

    const std::vector<std::string>& Problems() const { return problems; }

    /// Loads a table and remembers the line of each row. A table that does not load is a problem.
    template <class Table>
    bool Load(Table& table)
    {
        std::vector<int> rowLines;
        Result<Table> loaded = LoadTable<Table>(&rowLines);
        if (loaded)
            table = std::move(*loaded);
        else
            Add(loaded.Reason());
        lines[Table::tableName] = std::move(rowLines);
        return static_cast<bool>(loaded);
    }

    int LineOf(std::string_view tableName, size_t index) const { return lines.at(tableName).at(index); }

private:
    std::map<std::string_view, std::vector<int>> lines;
    std::vector<std::string> problems;
};

/// Blames the cells of one table row.
class RowCheck {
public:
    RowCheck(Report& report, std::string_view tableName, int line, bool isReleased)
        : report(report), tableName(tableName), line(line), isReleased(isReleased)
    {
    }

    bool Expect(bool holds, std::string_view column, std::string_view reason) const;
    void ExpectAtLeast(std::string_view column, int value, int least) const;
    void ExpectWithin(std::string_view column, int value, int least, int most) const;

    /// The cell names `target`, which must exist and must not be hidden from a row that is shown.
    template <class Row>
    bool ExpectRow(std::string_view column, int id, const Row* target) const
    {
        return ExpectReference(column, id, target != nullptr, target && IsRowShown(*target, false));
    }

    /// For a column in which 0 means "none".
    template <class Row>
    void ExpectRowOrNone(std::string_view column, int id, const Row* target) const
    {
        if (id != 0)
            ExpectRow(column, id, target);
    }

    /// The cell names an item that can be shown and, if it is a card or a track, granted.
    void ExpectItem(std::string_view column, ItemType type, int id) const;

private:
    bool ExpectReference(std::string_view column, int id, bool exists, bool isTargetReleased) const;

    Report& report;
    std::string_view tableName;
    int line;
    bool isReleased;
};

inline const MasterDataManager& Masters()
{
    return MasterDataManager::Instance();
}

inline const MasterTables& Tables()
{
    return Masters().Tables();
}

/// The name of one of a run of columns: "npcid" and 3 give "npcid3".
std::string Numbered(std::string_view column, size_t number);

/// Calls `check(row, rowCheck)` for every row, released or not.
template <class Table, class Check>
void CheckRows(Report& report, const Table& table, Check check)
{
    for (size_t index = 0; index < table.param.size(); ++index) {
        const auto& row = table.param[index];
        check(row, RowCheck(report, Table::tableName, report.LineOf(Table::tableName, index), IsRowShown(row, false)));
    }
}

/// Blames each row whose `key` an earlier row already has.
template <class Table, class Key>
void CheckUnique(Report& report, const Table& table, std::string_view column, Key key,
                 std::string_view reason = "an earlier row has the same key")
{
    std::set<std::remove_cvref_t<std::invoke_result_t<Key, const typename Table::Param&>>> seen;
    CheckRows(report, table, [&](const auto& row, const RowCheck& check) {
        check.Expect(seen.insert(std::invoke(key, row)).second, column, reason);
    });
}

} // namespace Sorvanta::ContentCheck
