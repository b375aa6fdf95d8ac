// The player's values as the preference store keeps them: the key hashed, the value enciphered together with its own
// digest. A value that is missing, edited or damaged reads as the caller's default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

class SecurityPlayerPrefs {
public:
    static void SetSecurityValue(std::string_view key, std::string_view value);
    // Empty when absent or not intact.
    static std::string GetSecurityValue(std::string_view key);

    static void SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }
    static void SetInt(std::string_view key, int value) { SetLong(key, value); }
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);

    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);

    static void DeleteKey(std::string_view key);
    // The plain preferences go too.
    static void DeleteAll();

    // Every write reaches the disk at the end of its frame anyway; see PreferenceStore::Save().
    static void Save();

    static std::string MakeHash(std::string_view text);

    // The value cipher, to and from Base64.
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view text);
};

} // namespace vessimor
