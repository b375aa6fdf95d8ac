#include "platform/settings.h"

#include "platform/files.h"
#include "platform/log.h"

#include <toml++/toml.h>

#include <stdexcept>

namespace vessimor {
namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

[[noreturn]] void Refuse(const std::string& file, std::string_view reason) {
    throw std::runtime_error(
        fmt::format("Cannot use the settings file {}: {}. Correct it and start again.", file, reason));
}

void Flatten(const toml::table& table, const std::string& prefix, const std::string& file, Values& values) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* inner = node.as_table()) {
            Flatten(*inner, key + ".", file, values);
        } else if (node.is_string()) {
            values[key] = node.as_string()->get();
        } else if (node.is_boolean()) {
            values[key] = node.as_boolean()->get();
        } else if (const std::optional<int> number = node.value<int>()) {
            values[key] = *number;
        } else {
            Refuse(file, key + " must be a text, a whole number, true or false");
        }
    }
}

Values ReadValues(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        Refuse(file, "it is missing or unreadable");
    }
    Values values;
    try {
        Flatten(toml::parse(*text), "", file, values);
    } catch (const toml::parse_error& error) {
        Refuse(file, fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
    return values;
}

} // namespace

Settings Settings::Load(const std::string& defaultsFile, const std::string& overrideFile) {
    Settings settings;
    settings.m_Values = ReadValues(defaultsFile);
    if (overrideFile.empty()) {
        return settings;
    }
    for (auto& [key, value] : ReadValues(overrideFile)) {
        const auto known = settings.m_Values.find(key);
        if (known == settings.m_Values.end()) {
            LogWarning("{} sets {}, which is not a setting", overrideFile, key);
        } else if (known->second.index() != value.index()) {
            Refuse(overrideFile, fmt::format("{} has the wrong kind of value (see {})", key, defaultsFile));
        } else {
            known->second = std::move(value);
        }
    }
    return settings;
}

template <class T>
T Settings::Get(std::string_view key) const {
    const auto found = m_Values.find(key);
    if (found == m_Values.end() || !std::holds_alternative<T>(found->second)) {
        ReportFault("settings.toml has no {} of the kind asked for", key);
        return T{};
    }
    return std::get<T>(found->second);
}

std::string Settings::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

int Settings::GetInt(std::string_view key) const {
    return Get<int>(key);
}

bool Settings::GetBool(std::string_view key) const {
    return Get<bool>(key);
}

void Settings::Set(std::string key, Value value) {
    m_Values[std::move(key)] = std::move(value);
}

} // namespace vessimor
