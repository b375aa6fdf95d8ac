/*
 * Holds two separate ciphers: one for backup bytes under a key from the settings, and one for
 * texts under a password given by the caller. Both report failure as an empty optional. The text
 * cipher first turns UTF-8 into UTF-16LE and undoes that after deciphering, so both directions
 * must derive the same key and vector from the password.
 */
#include "services/server/encrypt.h"

#include "platform/crypto/crypto.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/settings.h"

#include <iconv.h>

namespace vessimor {
namespace {

constexpr int kPasswordIterations = 100;
constexpr std::size_t kPasswordKeySize = 32;

// The settings are read at each call. A missing result, a thrown exception and empty input all end
// in one error log and nullopt, so callers have a single case to check.
std::optional<std::string> RunBackupCipher(std::string_view bytes, bool encrypt) {
    const char* operation = encrypt ? "Encrypt" : "Decrypt";
    try {
        const std::string key = CurrentSettings().GetString("platform_cipher.backup_key");
        const AesCbc cipher(key, key);
        if (auto result = encrypt ? cipher.Encrypt(bytes) : cipher.Decrypt(bytes); result && !bytes.empty()) {
            return result;
        }
        LogError("{} Target Array: empty or damaged", operation);
    } catch (const std::exception& error) {
        LogError("{} Target Array: {}", operation, error.what());
    }
    return std::nullopt;
}

// PBKDF1 over SHA-1, salted with the password's length. One digest is too short for a key and a vector, so the last
// round is repeated behind the digits 1 and 2.
AesCbc PasswordCipher(std::string_view password) {
    std::string digest = std::string(password) + std::to_string(password.size());
    // Counting from 1 gives 99 rounds here; the plain Sha1(digest) below is the hundredth. The
    // password "abc" enters the first round as "abc3".
    for (int round = 1; round < kPasswordIterations; ++round) {
        digest = Sha1(digest);
    }
    // Three digests of 20 bytes make 60: bytes 0 to 31 are the key, 32 to 47 the vector, and the
    // last 12 go unused.
    const std::string derived = Sha1(digest) + Sha1("1" + digest) + Sha1("2" + digest);
    return {derived.substr(0, kPasswordKeySize), derived.substr(kPasswordKeySize, AesCbc::kBlockSize)};
}

std::optional<std::string> Recode(std::string text, const char* from, const char* to) {
    // Twice the input is enough both ways: one byte of ASCII grows to two in UTF-16, and a
    // two-byte UTF-16 unit to at most three in UTF-8.
    std::string result(2 * text.size(), '\0');
    char* in = text.data();
    char* out = result.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = result.size();
    const iconv_t converter = iconv_open(to, from);
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    result.resize(result.size() - outLeft);
    // iconv stops at the first malformed or incomplete sequence and leaves the rest counted in
    // inLeft, so only zero means that the whole text was converted. A partial result is dropped.
    return inLeft == 0 ? std::optional(result) : std::nullopt;
}

} // namespace

std::optional<std::string> Encrypt::EncryptByteArray(std::string_view bytes) {
    return RunBackupCipher(bytes, true);
}

std::optional<std::string> Encrypt::DecryptByteArray(std::string_view bytes) {
    return RunBackupCipher(bytes, false);
}

std::optional<std::string> Encrypt::EncryptString(std::string_view text, std::string_view password) {
    // Naming the byte order keeps iconv from putting a byte order mark in front of the text.
    const std::optional<std::string> wide = Recode(std::string(text), "UTF-8", "UTF-16LE");
    return wide ? std::optional(PasswordCipher(password).EncryptToBase64(*wide)) : std::nullopt;
}

std::optional<std::string> Encrypt::DecryptString(std::string_view text, std::string_view password) {
    const std::optional<std::string> wide = PasswordCipher(password).DecryptFromBase64(text);
    // Deciphered bytes of an odd length fail here too, as their last unit is incomplete.
    return wide ? Recode(*wide, "UTF-16LE", "UTF-8") : std::nullopt;
}

} // namespace vessimor
