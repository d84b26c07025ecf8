/*
 * Enciphers bytes, or text wrapped in Base64, with a key derived from the deployment settings.
 * Each call derives the cipher anew, so both directions agree only while password, salt, sizes and
 * repeat count stay the same.
 */
#include "core/save/AesManager.h"

#include "platform/storage/Ciphers.h"
#include "platform/system/Deployment.h"

namespace CommonLibrary::AesManager {
namespace {

// The sizes are in bits.
constexpr size_t rijndaelKeySize = 128;
constexpr size_t rijndaelBlockSize = 128;
// A different count derives a different key, and what was enciphered before could no longer be
// read.
constexpr int repeatCount = 1000;

Result<BlockCipher> MakeCipher()
{
    const Deployment& settings = Deployment::Current();
    if (settings.aesPassword.empty() || settings.aesSalt.empty())
        return Fail("this build has no AES password and salt");

    constexpr size_t keyBytes = rijndaelKeySize / 8;
    // One derivation yields 16 + 16 = 32 bytes: the first 16 are the key, and the other 16 are as
    // long as one block.
    const auto stream =
        DeriveKey(settings.aesPassword, settings.aesSalt, repeatCount, keyBytes + rijndaelBlockSize / 8);
    if (!stream)
        return stream.Error();
    return BlockCipher{BlockCipher::Kind::Aes128, stream->substr(0, keyBytes), stream->substr(keyBytes)};
}

} // namespace

Result<std::string> EncryptBytes(std::string_view srcBytes)
{
    const Result<BlockCipher> cipher = MakeCipher();
    return cipher ? cipher->Encrypt(srcBytes) : cipher.Error();
}

Result<std::string> DecryptBytes(std::string_view srcBytes)
{
    const Result<BlockCipher> cipher = MakeCipher();
    return cipher ? cipher->Decrypt(srcBytes) : cipher.Error();
}

Result<std::string> EncryptString(std::string_view srcString)
{
    const Result<std::string> bytes = EncryptBytes(srcString);
    if (!bytes)
        return bytes.Error();
    return Base64::Encode(*bytes);
}

Result<std::string> DecryptString(std::string_view srcString)
{
    // Undoes EncryptString in reverse order; text that is not Base64 fails before a cipher is
    // made.
    const Result<std::string> bytes = Base64::Decode(srcString);
    return bytes ? DecryptBytes(*bytes) : bytes.Error();
}

} // namespace CommonLibrary::AesManager
