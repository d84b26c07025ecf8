#pragma once

#include "platform/base/Result.h"

#include <string>
#include <string_view>

// Bytes travel as strings. Any thread may call these.
namespace Platform {

/// The standard alphabet with "=" padding and no line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space, and refuses any other stray character or a cut-off text.
Result<std::string> Decode(std::string_view text);

} // namespace Base64

/// A block cipher in CBC mode with PKCS#7 padding.
struct BlockCipher {
    enum class Kind { Des, Aes128 };

    Kind kind;
    std::string key;
    std::string initialVector;

    /// Fails only when the key or the vector has the wrong length.
    Result<std::string> Encrypt(std::string_view plain) const;
    Result<std::string> Decrypt(std::string_view enciphered) const;
};

/// The first `size` bytes of PBKDF2 with HMAC-SHA1.
Result<std::string> DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t size);

} // namespace Platform
