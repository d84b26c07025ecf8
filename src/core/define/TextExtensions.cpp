/*
 * Shortens counts for display and reads integers from loosely written text.
 */
#include "core/define/TextExtensions.h"

#include "core/base/Namespaces.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

namespace CommonLibrary {
namespace {

constexpr int tenThousand = 10'000;

/// `value` in ten thousands, rounded half up to a multiple of `step` and without trailing zeros.
std::string InTenThousands(int value, int step)
{
    // With a step of 100, 12345 becomes 12300 and then "1.23万"; 99999 becomes 100000, whose
    // "10.0000" loses its zeros and then its dot.
    const int rounded = (value + step / 2) / step * step;
    std::string text = fmt::format("{}.{:04}", rounded / tenThousand, rounded % tenThousand);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text + "万";
}

} // namespace

std::string IntExtensions::ToTTString(int value)
{
    if (value < tenThousand)
        return std::to_string(value);
    if (value < 10 * tenThousand)
        return InTenThousands(value, tenThousand / 100);
    if (value < 1000 * tenThousand)
        return InTenThousands(value, tenThousand / 10);
    // From ten million on the rest is cut off, not rounded: 12,345,678 gives "1234万".
    return fmt::format("{}万", value / tenThousand);
}

int StringExtensions::ToInt(std::string_view value, int defaultValue)
{
    value = Trim(value);
    // Without the second test "+-5" would lose its plus and be read as -5.
    if (value.starts_with('+') && !value.starts_with("+-"))
        value.remove_prefix(1);
    return ParseNumber<int>(value).value_or(defaultValue);
}

} // namespace CommonLibrary
