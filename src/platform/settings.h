// Addresses, ids, keys and switches, read from TOML and asked for by dotted key, such as "time_server.host".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vessimor {

class Settings {
public:
    using Value = std::variant<std::string, int, bool>;

    // The defaults, then the overriding file if one is named. Throws, with a message for the player, when a file cannot
    // be read or gives a setting the wrong kind of value.
    static Settings Load(const std::string& defaultsFile, const std::string& overrideFile = {});

    // Asking for a key that the defaults lack, or for the wrong kind, is a fault.
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;

    void Set(std::string key, Value value);

private:
    template <class T>
    T Get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace vessimor
