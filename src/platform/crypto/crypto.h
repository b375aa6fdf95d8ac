// Digests, ciphers and Base64, over OpenSSL. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// From the system's strong source, never from the game's seeded streams.
std::string SecureRandomBytes(std::size_t length);

// Takes as long for a near miss as for a far one.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// Two lowercase digits to a byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// AES in CBC mode with PKCS#7 padding.
class AesCbc {
public:
    static constexpr std::size_t kBlockSize = 16;

    // Throws unless the key has 16 or 32 bytes and the vector 16.
    AesCbc(std::string key, std::string iv);

    std::string Encrypt(std::string_view bytes) const;

    // Nothing when the length or the padding is wrong.
    std::optional<std::string> Decrypt(std::string_view bytes) const;

    std::string EncryptToBase64(std::string_view bytes) const { return ToBase64(Encrypt(bytes)); }
    std::optional<std::string> DecryptFromBase64(std::string_view text) const;

private:
    std::optional<std::string> Run(std::string_view bytes, bool encrypt) const;

    std::string m_Key;
    std::string m_Iv;
};

} // namespace vessimor
