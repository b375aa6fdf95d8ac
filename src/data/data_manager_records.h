// The bodies of DataManager's templates. Include data_manager.h, not this.
#pragma once

#include "data/j_file_mgr.h"
#include "data/json/record_text.h"
#include "data/save/security_player_prefs.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/strings.h"

#include <stdexcept>

namespace vessimor {

namespace detail {

// Unpacks a Stage with UnContraction before parsing it and parses the other records as they are.
// Both arms yield a T, so both compile for every record, but only the chosen one runs.
template <class T>
T ReadStoredRecord(std::string_view text) {
    return std::is_same_v<T, Stage> ? ReadRecord<T>(StagePacking::UnContraction(text)) : ReadRecord<T>(text);
}

} // namespace detail

template <class T>
std::optional<T> DataManager::LoadFromResource(std::string_view path) {
    const std::optional<std::string> text = CurrentFiles().ReadResource(path);
    return text ? std::optional(detail::ReadStoredRecord<T>(*text)) : std::nullopt;
}

template <class T>
T DataManager::LoadFromFile(std::string_view path) {
    // The byte order mark that SaveToFile puts in front is already gone from this text, so
    // UnContraction and the parser see what SaveToString made.
    const std::optional<std::string> text = JFileMgr::File_Read_String(path);
    if (!text) {
        throw std::runtime_error(fmt::format("cannot read {}", path));
    }
    return detail::ReadStoredRecord<T>(*text);
}

template <class T>
std::optional<T> DataManager::LoadFromString(std::string_view text) {
    // Broken JSON, a value of the wrong kind and a failed CheckWhole all arrive as std::exception,
    // so one handler turns each of them into nothing.
    try {
        return detail::ReadStoredRecord<T>(text);
    } catch (const std::exception& error) {
        LogError("LoadFromFile err: {}", error.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> DataManager::LoadFromPlayerPrefs(const std::string& key) {
    // The fallback "-1" marks a key with no record. Plain record JSON starts with a brace, so it
    // is not mistaken for the marker.
    const std::string text = SecurityPlayerPrefs::GetString(key, "-1");
    try {
        return text == "-1" ? std::nullopt : std::optional(detail::ReadStoredRecord<T>(text));
    } catch (const std::exception& error) {
        LogInfo("error Load Data!!!!!!!!!!!!!!{} {}", key, error.what());
        return std::nullopt;
    }
}

template <class T>
std::string DataManager::SaveToString(const T& record) {
    const std::string json = WriteRecord(record, JsonLayout::Pretty);
    return std::is_same_v<T, Stage> ? Contraction(json) : json;
}

template <class T>
bool DataManager::SaveToFile(std::string_view path, const T& record) {
    return JFileMgr::File_Create_String(path, std::string(kByteOrderMark) + SaveToString(record));
}

template <class T>
bool DataManager::OriginalSaveToFile(std::string_view path, const T& record) {
    return JFileMgr::File_Create_String(path, std::string(kByteOrderMark) + WriteRecord(record, JsonLayout::Pretty));
}

template <class T>
void DataManager::SaveToPlayerPrefs(const std::string& key, const T& record) {
    if constexpr (std::is_same_v<T, Stage>) {
        LogInfo("{}", WriteRecord(record, JsonLayout::Pretty));
        // A stored Stage also leaves a flag beside it: key "Edit" gives "EditIsSave". Other
        // records get their text alone.
        SecurityPlayerPrefs::SetBool(key + "IsSave", true);
    }
    SecurityPlayerPrefs::SetString(key, SaveToString(record));
}

template <class T>
std::string DataManager::Serialize(const T& record) {
    return WriteRecord(record, JsonLayout::Compact);
}

template <class T>
T DataManager::Deserialize(std::string_view json) {
    // Goes past ReadStoredRecord, so it pairs with Serialize; the packed Stage text of
    // SaveToString would not be unpacked here.
    return ReadRecord<T>(json);
}

} // namespace vessimor
