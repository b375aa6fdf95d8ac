// The cipher of the backups that the platform server keeps, and one for texts under a password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

struct Encrypt {
    // AES-128 whose vector equals its key, as in the backups already stored. Empty or damaged input gives nothing.
    static std::optional<std::string> EncryptByteArray(std::string_view bytes);
    static std::optional<std::string> DecryptByteArray(std::string_view bytes);

    // AES-256 over the text in UTF-16, as Base64. Nothing for input that is not well-formed.
    static std::optional<std::string> EncryptString(std::string_view text, std::string_view password);
    static std::optional<std::string> DecryptString(std::string_view text, std::string_view password);
};

} // namespace vessimor
