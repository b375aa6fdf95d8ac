/*
 * Enciphers and signs a text for the platform server, and checks and deciphers what comes back.
 * Both directions hash the key with SHA-256, once for the cipher and once inside GenerateNewHMAC,
 * so callers pass the raw key and the same ivSize.
 */
#include "services/server/quib_crypt.h"

#include "platform/crypto/crypto.h"
#include "platform/crypto/rijndael256.h"

#include <stdexcept>

namespace vessimor {
namespace {

constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;

} // namespace

std::string QuibCrypt::AESEncrypt256(std::string_view input, std::string_view key, std::size_t ivSize) {
    std::string iv(ivSize, '\0');
    setRandIV(iv);
    std::string padded(input);
    // Rounds up to whole blocks with NULs: with 32-byte blocks, 33 bytes become 64, while 32 stay
    // 32.
    padded.resize((input.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    const std::string enciphered = Rijndael256(getSha256Hash(key)).EncryptCbc(padded, iv);
    return ToBase64(enciphered + iv + GenerateNewHMAC(key, enciphered));
}

std::string QuibCrypt::AESDecrypt256(std::string_view input, std::string_view key, std::size_t ivSize) {
    const std::string message = FromBase64(input).value_or("");
    const std::size_t trailer = ivSize + HMAC_SIZE;
    // The size is tested first because the unsigned subtraction would wrap. With a vector of 32
    // the trailer is 64, so 128 bytes hold 64 of cipher text. Bad Base64 has become an empty
    // message and fails here.
    if (message.size() < trailer || (message.size() - trailer) % kBlockSize != 0) {
        throw std::runtime_error("the text is no message of the platform server");
    }
    const std::string enciphered = message.substr(0, message.size() - trailer);
    if (!checkHmac(message.substr(message.size() - HMAC_SIZE), GenerateNewHMAC(key, enciphered))) {
        return {};
    }
    return Rijndael256(getSha256Hash(key)).DecryptCbc(enciphered, message.substr(enciphered.size(), ivSize));
}

std::string QuibCrypt::getSha256Hash(std::string_view password) {
    return Sha256(password);
}

void QuibCrypt::setRandIV(std::string& iv) {
    // The string's present size says how many bytes to draw, so it must be sized beforehand.
    iv = SecureRandomBytes(iv.size());
}

std::string QuibCrypt::GenerateNewHMAC(std::string_view password, std::string_view challenge) {
    return HmacSha256(getSha256Hash(password), challenge);
}

bool QuibCrypt::checkHmac(std::string_view hmac, std::string_view expected) {
    return ConstantTimeEquals(hmac, expected);
}

} // namespace vessimor
