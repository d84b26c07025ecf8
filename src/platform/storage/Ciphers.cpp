/*
 * Wraps Mbed TLS for Base64 text, block ciphers and keys made from passwords. Encrypt and Decrypt
 * share Transform and differ only in the operation they pass. Transform and DeriveKey each set up
 * a library context of their own, which a guard frees on every return, so calls share no state.
 */
#include "platform/storage/Ciphers.h"

#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>
#include <mbedtls/pkcs5.h>

#include <memory>

namespace Platform {
namespace {

constexpr size_t base64GroupBytes = 3;
constexpr size_t base64GroupLetters = 4;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

Result<std::string> Transform(const BlockCipher& cipher, mbedtls_operation_t operation, std::string_view input)
{
    const mbedtls_cipher_info_t* info = mbedtls_cipher_info_from_type(
        cipher.kind == BlockCipher::Kind::Des ? MBEDTLS_CIPHER_DES_CBC : MBEDTLS_CIPHER_AES_128_CBC);
    mbedtls_cipher_context_t context;
    mbedtls_cipher_init(&context);
    // The library allows freeing a context that was initialised but not set up, so the guard can
    // cover the failures below.
    const std::unique_ptr<mbedtls_cipher_context_t, decltype(&mbedtls_cipher_free)> guard(&context,
                                                                                          mbedtls_cipher_free);

    // The library counts keys in bits: 8 bytes give the 64 that DES expects, and 16 bytes the 128
    // of AES-128.
    const int keyBits = static_cast<int>(cipher.key.size() * 8);
    // Setup comes first, because the padding mode and the key apply to the cipher that it chooses.
    if (mbedtls_cipher_setup(&context, info) != 0 ||
        mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_PKCS7) != 0 ||
        mbedtls_cipher_setkey(&context, Bytes(cipher.key), keyBits, operation) != 0)
        return Fail("the cipher's key is not usable");

    // PKCS#7 adds at least one byte and at most a whole block. With AES, 15 bytes become 16 but 16
    // become 32, so one largest block of extra room is enough.
    std::string output(input.size() + MBEDTLS_MAX_BLOCK_LENGTH, '\0');
    size_t size = 0;
    // Decryption notices a wrong key only through the padding, which can fit by chance, so success
    // does not prove that the key was right.
    if (mbedtls_cipher_crypt(&context, Bytes(cipher.initialVector), cipher.initialVector.size(), Bytes(input),
                             input.size(), Room(output), &size) != 0)
        return Fail("the data is damaged, or the key is not the right one");
    output.resize(size);
    return output;
}

} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    // The library also writes a terminator.
    std::string text((bytes.size() / base64GroupBytes + 1) * base64GroupLetters + 1, '\0');
    size_t size = 0;
    mbedtls_base64_encode(Room(text), text.size(), &size, Bytes(bytes), bytes.size());
    // The reported size leaves out the terminator. For 4 bytes the room is (4 / 3 + 1) * 4 + 1 =
    // 9, and 8 letters remain.
    text.resize(size);
    return text;
}

Result<std::string> Base64::Decode(std::string_view text)
{
    std::string letters(text);
    // White space goes first so that the group check counts letters only: "QUJD" with a line break
    // after it is still one whole group.
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    std::string bytes(letters.size(), '\0');
    size_t size = 0;
    // The library would quietly drop an incomplete last group.
    if (letters.size() % base64GroupLetters != 0 ||
        mbedtls_base64_decode(Room(bytes), bytes.size(), &size, Bytes(letters), letters.size()) != 0)
        return Fail("the text is not Base64");
    bytes.resize(size);
    return bytes;
}

Result<std::string> BlockCipher::Encrypt(std::string_view plain) const
{
    return Transform(*this, MBEDTLS_ENCRYPT, plain);
}

Result<std::string> BlockCipher::Decrypt(std::string_view enciphered) const
{
    return Transform(*this, MBEDTLS_DECRYPT, enciphered);
}

Result<std::string> DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t size)
{
    mbedtls_md_context_t context;
    mbedtls_md_init(&context);
    const std::unique_ptr<mbedtls_md_context_t, decltype(&mbedtls_md_free)> guard(&context, mbedtls_md_free);

    // PBKDF2 runs HMAC on this context, so setup has to reserve room for it.
    constexpr int useHmac = 1;
    // The key has its final size from the start. SHA-1 yields 20 bytes at a time, so a 32-byte key
    // takes two blocks, the second cut to 12.
    std::string key(size, '\0');
    if (mbedtls_md_setup(&context, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), useHmac) != 0 ||
        mbedtls_pkcs5_pbkdf2_hmac(&context, Bytes(password), password.size(), Bytes(salt), salt.size(),
                                  static_cast<unsigned>(iterations), static_cast<uint32_t>(size), Room(key)) != 0)
        return Fail("no key could be derived from the password");
    return key;
}

} // namespace Platform
