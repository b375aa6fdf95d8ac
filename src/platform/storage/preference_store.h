// The player's values: texts under text keys. They are read and written in memory; Commit(), once a frame, puts
// everything that changed on disk in one transaction, so gold spent and goods granted land together or not at all.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace vessimor {

class PreferenceFile;

class PreferenceStore {
public:
    // A store that is kept nowhere.
    PreferenceStore();

    // The store of a data folder. Throws, with a message for the player, when another copy of the game has it open.
    explicit PreferenceStore(const std::string& dataFolder);

    // Commits what is left.
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Asks that the next commit also survive a power cut, which takes longer. It writes nothing itself: that would
    // split the frame's transaction.
    void Save();

    // True when everything written so far is on disk. After a failure the changes stay, and the next call tries again.
    bool Commit();

    bool HasUncommittedChanges() const { return !m_Changed.empty(); }

private:
    std::map<std::string, std::string, std::less<>> m_Values;
    std::set<std::string> m_Changed;
    bool m_SyncWanted = false;
    std::unique_ptr<PreferenceFile> m_File;
};

} // namespace vessimor
