/*
 * Turns typed values into text and keeps them in the preference store under hashed names. Each
 * setter ends in SetSecurityValue, which appends a digest and enciphers the whole; each getter
 * starts from GetSecurityValue, which undoes this and checks the digest before the text is parsed.
 * Both directions share key material derived from the settings at first use and kept for the run,
 * so the settings must be in place before the first call.
 */
#include "data/save/security_player_prefs.h"

#include "platform/crypto/crypto.h"
#include "platform/current.h"
#include "platform/per_run.h"
#include "platform/settings.h"
#include "platform/storage/preference_store.h"
#include "platform/strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kIterations = 1000;
// A 32-byte key selects AES-256. Changing this, the iteration count or a password makes values
// already stored unreadable.
constexpr std::size_t kKeySize = 32;
// An MD5 digest has 16 bytes, which MakeHash writes as 32 hexadecimal digits. GetSecurityValue
// relies on this length to split a value.
constexpr std::size_t kHashLength = 32;

struct KeyMaterial {
    std::string saltForKey;
    AesCbc cipher;
};

PerRun<std::optional<KeyMaterial>> g_material;

std::string Derive(const char* passwordSetting, std::size_t length) {
    const Settings& settings = CurrentSettings();
    return Pbkdf2Sha1(settings.GetString(passwordSetting), settings.GetString("preferences.salt"), kIterations, length);
}

const KeyMaterial& Material() {
    if (!*g_material) {
        // One derivation of 48 bytes serves both parts: the first 32 are the key, the last 16 the
        // initialization vector.
        const std::string keyAndIv = Derive("preferences.value_password", kKeySize + AesCbc::kBlockSize);
        g_material = KeyMaterial{ToBase64(Derive("preferences.key_password", AesCbc::kBlockSize)),
                                 AesCbc(keyAndIv.substr(0, kKeySize), keyAndIv.substr(kKeySize))};
    }
    return **g_material;
}

std::string StoredKey(std::string_view key) {
    return SecurityPlayerPrefs::MakeHash(std::string(key) + Material().saltForKey);
}

// The second text must consist of lowercase letters, since the capital is computed from it: 't'
// also accepts 'T'. Texts of different length are unequal.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowercase) {
    return std::equal(text.begin(), text.end(), lowercase.begin(), lowercase.end(),
                      [](char letter, char lower) { return letter == lower || letter == lower - 'a' + 'A'; });
}

} // namespace

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    CurrentPreferences().SetString(StoredKey(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    const std::optional<std::string> plain = Decrypt(CurrentPreferences().GetString(StoredKey(key)));
    if (!plain || plain->size() < kHashLength) {
        return {};
    }
    // The digest stands last, so the body is whatever precedes the final 32 characters: a stored
    // "12" deciphers to 34 characters, of which 2 are the body.
    const std::string body = plain->substr(0, plain->size() - kHashLength);
    return plain->ends_with(MakeHash(body)) ? body : std::string();
}

void SecurityPlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    // Without a precision, fmt writes the shortest text that reads back as the same float, such as
    // 0.1.
    SetSecurityValue(key, fmt::format("{}", value));
}

void SecurityPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string value = GetSecurityValue(key);
    // A text stored as empty looks the same as a missing one here, so it too reads as the
    // fallback.
    return value.empty() ? std::string(fallback) : value;
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int fallback) {
    return ParseNumber<int>(GetSecurityValue(key)).value_or(fallback);
}

std::int64_t SecurityPlayerPrefs::GetLong(std::string_view key, std::int64_t fallback) {
    return ParseNumber<std::int64_t>(GetSecurityValue(key)).value_or(fallback);
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(fallback);
}

bool SecurityPlayerPrefs::GetBool(std::string_view key, bool fallback) {
    const std::string value = GetSecurityValue(key);
    // Only the word opposite to the fallback can change the result. With a fallback of true,
    // "False" gives false, while "True", a missing value or any other text gives true.
    return EqualsIgnoringCase(value, fallback ? "false" : "true") ? !fallback : fallback;
}

void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
    CurrentPreferences().DeleteKey(StoredKey(key));
}

void SecurityPlayerPrefs::DeleteAll() {
    CurrentPreferences().DeleteAll();
}

void SecurityPlayerPrefs::Save() {
    CurrentPreferences().Save();
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    return ToHex(Md5(text));
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) {
    return Material().cipher.EncryptToBase64(text);
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view text) {
    return Material().cipher.DecryptFromBase64(text);
}

} // namespace vessimor
