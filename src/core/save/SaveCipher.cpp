/*
 * Converts between plain text and file content, with a key made of two fixed-length halves.
 */
#include "core/save/SaveCipher.h"

namespace CommonLibrary {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr size_t keyHalfSize = 4;

std::string KeyHalf(std::string_view source)
{
    std::string half(source);
    // Cuts or fills as needed: "abcdef" gives "abcd" and "ab" gives "ab00".
    half.resize(keyHalfSize, '0');
    return half;
}

std::string_view WithoutMark(std::string_view text)
{
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

} // namespace

SaveCipher::SaveCipher(std::string_view keyPrefix, std::string_view deviceIdentifier)
{
    // The halves make eight bytes, which is both the key length and the block length of DES, so
    // the same string fits both places.
    const std::string key = KeyHalf(keyPrefix) + KeyHalf(deviceIdentifier);
    cipher = {BlockCipher::Kind::Des, key, key};
}

Result<std::string> SaveCipher::Encrypt(std::string_view originalString) const
{
    if (originalString.empty())
        return std::string(byteOrderMark);
    const Result<std::string> bytes = cipher.Encrypt(originalString);
    if (!bytes)
        return bytes.Error();
    return std::string(byteOrderMark) + Base64::Encode(*bytes);
}

Result<std::string> SaveCipher::Decrypt(std::string_view cryptedString) const
{
    const Result<std::string> bytes = Base64::Decode(WithoutMark(cryptedString));
    // Content that is only a mark decodes to nothing and comes back as the empty text that Encrypt
    // was given.
    if (!bytes || bytes->empty())
        return bytes;
    const Result<std::string> text = cipher.Decrypt(*bytes);
    if (!text)
        return text.Error();
    return std::string(WithoutMark(*text));
}

} // namespace CommonLibrary
