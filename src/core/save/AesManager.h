#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Result.h"

#include <string>
#include <string_view>

/// A stand-alone AES cipher whose password and salt are deployment settings. The save files do not use it.
namespace CommonLibrary::AesManager {

Result<std::string> EncryptBytes(std::string_view srcBytes);
Result<std::string> DecryptBytes(std::string_view srcBytes);
/// Gives Base64.
Result<std::string> EncryptString(std::string_view srcString);
Result<std::string> DecryptString(std::string_view srcString);

} // namespace CommonLibrary::AesManager
