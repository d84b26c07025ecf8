/*
 * Collects problems and words them with their place. The checks of RowCheck end in Expect, which
 * adds file, line and column and hands the text to Report::Add; ExpectOfTable does the same for a
 * problem that has no row.
 */
#include "content-check/rules/Report.h"

namespace Sorvanta::ContentCheck {

void Report::Add(std::string problem)
{
    // The search keeps the problems in the order in which they were found, which a sorted set
    // would lose.
    if (std::ranges::find(problems, problem) == problems.end())
        problems.push_back(std::move(problem));
}

void Report::ExpectOfTable(bool holds, std::string_view tableName, std::string_view reason)
{
    if (!holds)
        Add(fmt::format("{}: {}", TablePath(tableName), reason));
}

bool RowCheck::Expect(bool holds, std::string_view column, std::string_view reason) const
{
    if (!holds)
        report.Add(fmt::format("{}:{}: {}: {}", TablePath(tableName), line, column, reason));
    return holds;
}

void RowCheck::ExpectAtLeast(std::string_view column, int value, int least) const
{
    Expect(value >= least, column, fmt::format("{} is less than {}", value, least));
}

void RowCheck::ExpectWithin(std::string_view column, int value, int least, int most) const
{
    Expect(value >= least && value <= most, column, fmt::format("{} is not from {} to {}", value, least, most));
}

void RowCheck::ExpectItem(std::string_view column, ItemType type, int id) const
{
    const auto* item = Masters().GetItemById(type, id);
    if (!Expect(item, column, fmt::format("ItemMaster has no row of type {} and id {}", ToInt(type), id)))
        return;
    // The item is known to exist by now, so this can only fail when a released row names an
    // unreleased item.
    ExpectRow(column, id, item);
    if (type != ItemType::Spellcard)
        return;
    for (const auto& initial : Masters().CharaInitialSpellMaster()) {
        // A character that joins takes its cards out of other decks, which would leave them short.
        if (initial.spellId == id)
            Expect(false, column, fmt::format("card {} is one that character {} brings", id, initial.charaId));
    }
}

bool RowCheck::ExpectReference(std::string_view column, int id, bool exists, bool isTargetReleased) const
{
    // The order matters: a missing row is blamed once, as missing, and not also as unreleased. An
    // unreleased row may name an unreleased target.
    return Expect(exists, column, fmt::format("{} names no row", id)) &&
           Expect(isTargetReleased || !isReleased, column, fmt::format("{} is not released", id));
}

std::string Numbered(std::string_view column, size_t number)
{
    return fmt::format("{}{}", column, number);
}

} // namespace Sorvanta::ContentCheck
