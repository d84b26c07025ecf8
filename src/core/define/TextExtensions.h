#pragma once

#include <string>
#include <string_view>

namespace CommonLibrary {

namespace IntExtensions {

/// A count short enough for an icon: from ten thousand on it is given in "万", as in "1.23万".
std::string ToTTString(int value);

} // namespace IntExtensions

namespace StringExtensions {

/// The decimal number that `value` holds, with an optional sign and spaces around it, or else `defaultValue`.
int ToInt(std::string_view value, int defaultValue);

} // namespace StringExtensions

} // namespace CommonLibrary
