// The cipher of every exchange with the platform server: Base64 of the cipher text, its vector and a tag. The server
// fixes the format, down to the tag that does not cover the vector.
#pragma once

#include <string>
#include <string_view>

namespace vessimor {

struct QuibCrypt {
    static constexpr std::size_t HMAC_SIZE = 32;

    static std::string AESEncrypt256(std::string_view input, std::string_view key, std::size_t ivSize);

    // Empty when the tag does not match. Throws for a text that is no message. The zero padding stays on the result.
    static std::string AESDecrypt256(std::string_view input, std::string_view key, std::size_t ivSize);

    static std::string getSha256Hash(std::string_view password);
    static void setRandIV(std::string& iv);
    static std::string GenerateNewHMAC(std::string_view password, std::string_view challenge);
    static bool checkHmac(std::string_view hmac, std::string_view expected);
};

} // namespace vessimor
