// The SQLite file behind the preference store, and the lock that keeps a second copy of the game away from it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace vessimor {

class PreferenceFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* kName = "preferences.db";

    // Throws when another copy of the game holds the folder.
    explicit PreferenceFile(const std::string& folder);
    ~PreferenceFile();

    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Everything stored. A damaged file is moved aside and reads as empty.
    Values Read();

    // Stores the changed keys, and deletes those of them that have no value, in one transaction.
    bool Write(const Values& values, const std::set<std::string>& changed, bool sync);

    // Makes what was written without `sync` survive a power cut too.
    void Sync();

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    void OpenForWriting();
    void MoveAside();

    std::string m_Path;
    int m_Lock = -1;
    Database m_Database;
    bool m_Failing = false;

    // Set when a file is there that could be neither read nor moved. A fresh game must not be written over it.
    bool m_Untouchable = false;
};

} // namespace vessimor
