/*
 * Builds a string from independent draws, so characters can repeat; a length of zero or less gives
 * an empty string.
 */
#include "core/define/RandomUtils.h"

#include "core/base/Namespaces.h"
#include "platform/system/Random.h"

namespace CommonLibrary::RandomUtils {

std::string GenerateRandomPassword(int length, std::string_view availableChars)
{
    const std::string_view chars = availableChars.empty() ? PWS_CHARS : availableChars;
    std::string password;
    for (int i = 0; i < length; ++i)
        password += chars[Random::SecureBelow(static_cast<uint32_t>(chars.size()))];
    return password;
}

} // namespace CommonLibrary::RandomUtils
