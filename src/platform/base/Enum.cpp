/*
 * Rebuilds an enumeration's names and values at run time from the text of its declaration,
 * counting on from the last value as the language does: "Clear = 1, Rain, Snow" gives 1, 2 and 3.
 */
#include "platform/base/Enum.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace Platform {

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name(name)
{
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        if (Trim(entry).empty())
            continue;
        const auto sides = Split(entry, '=');
        const auto value = sides.size() > 1 ? ParseNumber<int>(Trim(sides[1])) : next;
        if (!value)
            Log::Fatal(fmt::format("{}: the value in \"{}\" is not a decimal integer", name, entry));
        // The names are views into the declaration, so its text must outlive this object.
        members.push_back({Trim(sides[0]), *value});
        next = *value + 1;
    }
}

const EnumInfo::Member* EnumInfo::FindValue(int value) const
{
    // Of members that share a value, the first declared is found.
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? nullptr : &*found;
}

const EnumInfo::Member* EnumInfo::Find(std::string_view text) const
{
    // Text that reads as a number is looked up by value alone.
    if (const auto value = ParseNumber<int>(text))
        return FindValue(*value);
    const auto found = std::ranges::find(members, text, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

} // namespace Platform
