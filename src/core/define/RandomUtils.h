#pragma once

#include <string>
#include <string_view>

namespace CommonLibrary::RandomUtils {

inline constexpr std::string_view PWS_CHARS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Draws each character from the secure source. An empty set stands for `PWS_CHARS`.
std::string GenerateRandomPassword(int length, std::string_view availableChars = {});

} // namespace CommonLibrary::RandomUtils
