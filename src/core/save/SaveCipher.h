#pragma once

#include "core/base/Namespaces.h"
#include "platform/storage/Ciphers.h"

namespace CommonLibrary {

/// Turns a text into the content of a save file and back. The key ties the file to its device; it keeps no secret.
class SaveCipher {
public:
    /// The key is the first four characters of each; a shorter one is filled up with "0".
    SaveCipher(std::string_view keyPrefix, std::string_view deviceIdentifier);

    /// A byte-order mark, then the Base64 of the enciphered text. An empty text gives the mark alone.
    Result<std::string> Encrypt(std::string_view originalString) const;
    /// Accepts the content, and the text within it, with or without a byte-order mark.
    Result<std::string> Decrypt(std::string_view cryptedString) const;

private:
    BlockCipher cipher;
};

} // namespace CommonLibrary
