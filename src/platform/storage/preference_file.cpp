/*
 * Keeps the values in a SQLite database with a write-ahead journal, and holds a lock on its folder
 * while the object lives. Read() opens the database for writing, checks it and loads the rows; a
 * damaged file is moved aside, and one that cannot be opened for writing is read without being
 * touched. Write() puts a set of changes into one transaction and, after a failure, opens the
 * database anew on the next call. The helpers turn SQLite's error codes into SqliteError, which
 * Read() and Write() catch. Once m_Untouchable is set, Write() refuses.
 */
#include "platform/storage/preference_file.h"

#include "platform/log.h"
#include "platform/strings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace vessimor {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct SqliteError : std::runtime_error {
    explicit SqliteError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result) {}
    // SQLITE_ERROR is what preparing a query gives when the table lacks a column it names, so a
    // sound database with another layout counts as damaged too.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// SQLITE_ROW and SQLITE_DONE are successes of sqlite3_step(), so they are returned for the caller
// to tell apart.
int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqliteError(result);
    }
    return result;
}

Database Open(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // result is checked.
    Database database(handle, sqlite3_close);
    Check(result);
    return database;
}

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

// SQLITE_STATIC makes SQLite keep the pointers without copying, so the texts must live until the
// step is done. The reset readies the statement for the next key.
void Run(const Statement& statement, std::initializer_list<std::string_view> arguments) {
    int place = 0;
    for (const std::string_view text : arguments) {
        Check(sqlite3_bind_text64(statement.get(), ++place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    Check(sqlite3_step(statement.get()));
    sqlite3_reset(statement.get());
}

std::string Column(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PreferenceFile::Values ReadAll(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    // A sound file answers with the single row "ok". Anything else is thrown as SQLITE_CORRUPT, so
    // Read() moves the file aside.
    if (Check(sqlite3_step(check.get())) != SQLITE_ROW || Column(check, 0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT);
    }
    PreferenceFile::Values values;
    const Statement rows = Prepare(database, "SELECT key, value FROM preferences");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        values[Column(rows, 0)] = Column(rows, 1);
    }
    return values;
}

// Reads without making the journal's side files, for which a full or read-only disk has no room.
PreferenceFile::Values ReadWithoutWriting(const std::string& path) {
    std::error_code missing;
    // The size of a missing file comes back as the largest number, which is above 0, so the error
    // must be tested too.
    const bool hasJournal = fs::file_size(path + "-wal", missing) > 0 && !missing;
    // The percent sign goes first: "a?b" becomes "a%3Fb", which a later pass for "%" would spoil
    // into "a%253Fb".
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(path, "%", "%25"), "?", "%3F"), "#", "%23");
    // immutable=1 makes SQLite ignore the journal, so it is chosen when the journal is missing or
    // empty. Otherwise the commits waiting there would not be read.
    const std::string uri = fmt::format("file:{}?{}", escaped, hasJournal ? "readonly_shm=1" : "immutable=1");
    return ReadAll(Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
}

} // namespace

PreferenceFile::PreferenceFile(const std::string& folder)
    : m_Path(fs::absolute(fs::path(folder) / kName)), m_Database(nullptr, sqlite3_close) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The folder itself is locked, which needs no room on the disk and ends with the process however that ends.
    m_Lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Lock >= 0 && flock(m_Lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(m_Lock);
        throw std::runtime_error(fmt::format(
            "Another copy of the game is using {}. Close it, or give this one its own folder with --home.", folder));
    }
}

PreferenceFile::~PreferenceFile() {
    // The database closes before the lock goes, so another copy cannot get in while the journal is
    // being folded into the file.
    m_Database.reset();
    if (m_Lock >= 0) {
        close(m_Lock);
    }
}

PreferenceFile::Values PreferenceFile::Read() {
    try {
        OpenForWriting();
        return ReadAll(m_Database.get());
    } catch (const SqliteError& error) {
        if (error.IsDamage()) {
            MoveAside();
            return {};
        }
        m_Database.reset();
        LogError("Cannot open {} for writing: {}", m_Path, error.what());
    }
    try {
        std::error_code ignored;
        // A missing or empty file means a new game, so m_Untouchable stays false and Write() may
        // still succeed later.
        const bool isNew = !fs::is_regular_file(m_Path, ignored) || fs::is_empty(m_Path, ignored);
        return isNew ? Values() : ReadWithoutWriting(m_Path);
    } catch (const SqliteError& error) {
        m_Untouchable = true;
        LogError("Cannot read {}: {}. It is left alone, and this game will not be saved.", m_Path, error.what());
        return {};
    }
}

bool PreferenceFile::Write(const Values& values, const std::set<std::string>& changed, bool sync) {
    if (m_Untouchable) {
        return false;
    }
    try {
        OpenForWriting();
        sqlite3* database = m_Database.get();
        Execute(database, sync ? "PRAGMA synchronous=FULL; BEGIN" : "PRAGMA synchronous=NORMAL; BEGIN");
        // Both statements end with the try block, before the handler closes the connection;
        // sqlite3_close() refuses while a statement is open.
        const Statement store = Prepare(database, "REPLACE INTO preferences VALUES (?, ?)");
        const Statement remove = Prepare(database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                Run(store, {key, found->second});
            } else {
                Run(remove, {key});
            }
        }
        Execute(database, "COMMIT");
        m_Failing = false;
    } catch (const SqliteError& error) {
        // Closing rolls the transaction back, and the next attempt starts clean.
        m_Database.reset();
        // The first failure in a row is logged; the flag falls again after a commit.
        if (!std::exchange(m_Failing, true)) {
            LogError("Cannot save to {}: {}. The game will keep trying.", m_Path, error.what());
        }
    }
    return !m_Failing;
}

void PreferenceFile::Sync() {
    if (m_Database) {
        // A failure loses nothing: the values stay in the journal, which the next opening reads.
        sqlite3_wal_checkpoint(m_Database.get(), nullptr);
    }
}

void PreferenceFile::OpenForWriting() {
    if (m_Database) {
        return;
    }
    // Stored before the setup runs, so when that throws, MoveAside() still has the connection to
    // close.
    m_Database = Open(m_Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute(m_Database.get(),
            "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID");
}

void PreferenceFile::MoveAside() {
    if (m_Database) {
        // Closing would otherwise fold the journal into the damaged file.
        sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        m_Database.reset();
    }
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", m_Path, number);
    }
    // The database goes last because each rename overwrites `error`. A missing side file then does
    // not count, and m_Untouchable depends on the database alone.
    for (const char* suffix : {"-shm", "-wal", ""}) {
        fs::rename(m_Path + suffix, aside + suffix, error);
    }
    m_Untouchable = static_cast<bool>(error);
    LogError("The save file {} is damaged, so the game starts afresh. {}", m_Path,
             error ? "It cannot be moved, and this game will not be saved." : "It is kept as " + aside);
}

} // namespace vessimor
