/*
 * Puts OpenSSL's digests, key derivation, random bytes, Base64 and AES-CBC behind functions that
 * take and return strings of raw bytes. Small helpers turn those strings into the pointers and int
 * lengths the library expects, and Require turns a refusal into an exception. Input that cannot be
 * decoded or decrypted comes back as an empty optional instead. Both directions of the cipher go
 * through Run, which makes a new context for each call, so an AesCbc keeps only its key and vector
 * between calls.
 */
#include "platform/crypto/crypto.h"

#include "platform/strings.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace vessimor {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as int, so a buffer passed through here must stay below 2 GiB.
int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("OpenSSL refused an operation; check its configuration");
    }
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1);
    return digest;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string tag(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(HMAC(EVP_sha256(), key.data(), Length(key), In(bytes), bytes.size(), Out(tag), nullptr) != nullptr);
    return tag;
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string derived(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                                   Length(derived), Out(derived)) == 1);
    return derived;
}

std::string SecureRandomBytes(std::size_t length) {
    std::string bytes(length, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1);
    return bytes;
}

// The sizes are compared first because CRYPTO_memcmp reads the same count from both sides. Only
// the place of a difference stays hidden, not a difference in length.
bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each group of three bytes begun, and one more for the NUL that
    // EVP_EncodeBlock appends. Four bytes need 6 / 3 * 4 + 1 = 9; the returned length, 8, then
    // cuts the NUL off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    text = Trim(text);
    std::string bytes(text.size(), '\0');
    // The decoder counts padding as zero bytes: "TQ==" yields 3, of which 2 are padding, leaving
    // one real byte.
    const int length = EVP_DecodeBlock(Out(bytes), In(text), Length(text));
    const int padding = text.ends_with("==") ? 2 : static_cast<int>(text.ends_with('='));
    // A failed decode returns -1, which is below even a padding of 0.
    if (length < padding) {
        return std::nullopt;
    }
    bytes.resize(length - padding);
    // OpenSSL lets stray padding and spare bits pass, so that two texts could stand for the same bytes.
    return ToBase64(bytes) == text ? std::optional(std::move(bytes)) : std::nullopt;
}

AesCbc::AesCbc(std::string key, std::string iv) : m_Key(std::move(key)), m_Iv(std::move(iv)) {
    // The cipher calls take bare pointers and Run picks the cipher by key size, so a wrong length
    // has to be stopped here.
    if ((m_Key.size() != kBlockSize && m_Key.size() != 2 * kBlockSize) || m_Iv.size() != kBlockSize) {
        throw std::invalid_argument("a key or pass phrase in the settings has the wrong length");
    }
}

std::string AesCbc::Encrypt(std::string_view bytes) const {
    return Run(bytes, true).value();
}

std::optional<std::string> AesCbc::Decrypt(std::string_view bytes) const {
    return Run(bytes, false);
}

std::optional<std::string> AesCbc::DecryptFromBase64(std::string_view text) const {
    const std::optional<std::string> bytes = FromBase64(text);
    return bytes ? Decrypt(*bytes) : std::nullopt;
}

std::optional<std::string> AesCbc::Run(std::string_view bytes, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const EVP_CIPHER* kind = m_Key.size() == kBlockSize ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    Require(context && EVP_CipherInit_ex(context.get(), kind, nullptr, In(m_Key), In(m_Iv), encrypt) == 1);

    // Padding adds 1 to 16 bytes, a whole block when the input already fills its last one: 16
    // bytes become 32.
    std::string result(bytes.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // When decrypting, a wrong length or wrong padding shows up only in the final call.
    if (EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), Length(bytes)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail) != 1) {
        return std::nullopt;
    }
    result.resize(body + tail);
    return result;
}

} // namespace vessimor
