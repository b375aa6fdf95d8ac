/*
 * Holds the values in a map and notes the keys that were changed or deleted since the last
 * successful commit. Setters touch memory alone; Commit() hands the map and those keys to the
 * file, and the destructor commits once more.
 */
#include "platform/storage/preference_store.h"

#include "platform/storage/preference_file.h"

namespace vessimor {

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& dataFolder) : m_File(std::make_unique<PreferenceFile>(dataFolder)) {
    m_Values = m_File->Read();
}

PreferenceStore::~PreferenceStore() {
    Commit();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return m_Values.contains(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string(fallback) : found->second;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto [entry, added] = m_Values.try_emplace(std::string(key));
    // A new key starts out empty, so `added` is what records it when the value set is empty too.
    // Setting an equal value changes nothing.
    if (added || entry->second != value) {
        entry->second = value;
        m_Changed.insert(entry->first);
    }
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = m_Values.find(key); found != m_Values.end()) {
        // Noted before the erase, which destroys the key.
        m_Changed.insert(found->first);
        m_Values.erase(found);
    }
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : m_Values) {
        m_Changed.insert(key);
    }
    m_Values.clear();
}

void PreferenceStore::Save() {
    m_SyncWanted = true;
}

bool PreferenceStore::Commit() {
    if (!m_Changed.empty() && m_File && !m_File->Write(m_Values, m_Changed, m_SyncWanted)) {
        return false;
    }
    // With nothing new to write, Save() still has to secure earlier commits that were made without
    // sync.
    if (m_Changed.empty() && m_File && m_SyncWanted) {
        m_File->Sync();
    }
    m_Changed.clear();
    m_SyncWanted = false;
    return true;
}

} // namespace vessimor
