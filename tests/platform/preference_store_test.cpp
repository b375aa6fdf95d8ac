/*
 * Checks that preferences survive restarts, damaged files and a full disk. Changes wait in the
 * store until Commit, or until the store is destroyed, and only then reach the file. A folder
 * belongs to one open store at a time, so the tests close one, by scope or as a temporary, before
 * they open the next.
 */
#include "platform/storage/preference_store.h"

#include "platform/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace vessimor {
namespace {

// While one of these lives, no file can grow.
class FullDisk {
public:
    FullDisk() {
        // Without this the signal would end the process. Ignored, it leaves the write to fail with
        // an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Only the soft limit drops to 0. The hard one stays, so the destructor may raise the
        // limit again.
        const rlimit none{0, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Limit); }

private:
    rlimit m_Limit{};
};

TEST(PreferenceStore, KeepsWritesAndDeletionsAcrossRuns) {
    const TempFolder folder;
    {
        PreferenceStore store(folder.Path("new/home"));
        store.SetString("wiped", "1");
        store.Commit();
        // Both deletions follow a commit, so they must remove what is already in the file and not
        // just cancel a pending write.
        store.DeleteAll();
        store.SetString("deleted", "2");
        store.Commit();
        store.DeleteKey("deleted");
        store.SetString("empty", "");
        // Neither this nor the deletion above is committed by hand; closing the store has to write
        // them.
        store.SetString("kept", "3");
    }
    const PreferenceStore store(folder.Path("new/home"));
    EXPECT_FALSE(store.HasKey("wiped") || store.HasKey("deleted"));
    // An empty value is still a value, so the fallback is not used.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString("kept"), "3");
}

// The journal is what a power cut may take, so the copy is made without it.
TEST(PreferenceStore, SavingAlsoSecuresWhatEarlierFramesWrote) {
    const TempFolder folder;
    PreferenceStore store(folder.Path("home"));
    store.SetString("gold", "5");
    store.Commit();
    // Nothing new is pending here, yet "gold" must move from the journal into the main file.
    store.Save();
    store.Commit();
    ASSERT_TRUE(WriteFile(folder.Path("copy/preferences.db"), ReadFile(folder.Path("home/preferences.db")).value()));
    EXPECT_EQ(PreferenceStore(folder.Path("copy")).GetString("gold"), "5");
}

TEST(PreferenceStore, RefusesASecondCopy) {
    const TempFolder folder;
    const PreferenceStore first(folder.Path());
    EXPECT_THROW(PreferenceStore{folder.Path()}, std::runtime_error);
}

TEST(PreferenceStore, MovesEachDamagedFileAside) {
    const TempFolder folder;
    for (const std::string number : {"1", "2"}) {
        const std::string garbage(4096, number[0]);
        // In the second round this overwrites a good database, and the file set aside in the first
        // round must keep its name and content.
        folder.Write("preferences.db", garbage);
        // The temporary store is destroyed at the end of the statement, which writes the value and
        // frees the folder.
        PreferenceStore(folder.Path()).SetString("gold", number);
        EXPECT_EQ(ReadFile(folder.Path("preferences.db.damaged-" + number)), garbage);
        EXPECT_EQ(PreferenceStore(folder.Path()).GetString("gold"), number);
    }
}

TEST(PreferenceStore, PlaysOnWithAFullDiskAndSavesWhenThereIsRoom) {
    const TempFolder folder;
    PreferenceStore(folder.Path()).SetString("gold", "10");
    {
        // Held in an optional so that the disk can get room again while the store is still open.
        std::optional<FullDisk> full(std::in_place);
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.GetString("gold"), "10");
        store.SetString("gold", "20");
        EXPECT_FALSE(store.Commit());
        // A failed commit keeps its changes, so the next one can write them.
        EXPECT_TRUE(store.HasUncommittedChanges());
        full.reset();
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("gold"), "20");
}

TEST(WriteFile, AFailureLeavesTheOldFileWhole) {
    const TempFolder folder;
    const std::string path = folder.Write("stage", "old");
    const FullDisk full;
    EXPECT_FALSE(WriteFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "old");
}

} // namespace
} // namespace vessimor
