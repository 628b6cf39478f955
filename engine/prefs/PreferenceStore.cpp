#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// One table; the value column keeps SQLite's own storage class (integer or text), which is how a
// key remembers the kind it holds.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") STRICT, WITHOUT ROWID";
constexpr const char* kGet = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kSet =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Thrown inside the store when the file is damaged rather than unreachable: the caller moves it aside.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void Fail(sqlite3* db, int rc, const std::filesystem::path& path, const char* what) {
    std::string msg = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (IsDamage(rc)) throw DamagedStore(msg);
    throw std::runtime_error("cannot open the preference store " + path.string() + " (" + msg + ")");
}

// Runs a statement that returns at most one interesting row and gives its first column as text.
std::string QueryText(sqlite3* db, const std::filesystem::path& path, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, path, sql);
    std::string first;
    bool haveRow = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!haveRow && sqlite3_column_text(stmt, 0))
            first = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        haveRow = true;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) Fail(db, rc, path, sql);
    return first;
}

// Resets a kept statement on every way out, so that no read transaction stays open between calls
// (an open one would stall the WAL checkpoint) and no binding outlives the caller's strings.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.string() + suffix);
}

}  // namespace

PreferenceStore PreferenceStore::OpenDir(const std::filesystem::path& dataDir, Sync sync) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        throw std::runtime_error("cannot create the data folder " + dataDir.string() +
                                 " for the preference store (" + ec.message() + ")");
    return PreferenceStore(dataDir / FileName, sync);
}

PreferenceStore PreferenceStore::InMemory() {
    return PreferenceStore(":memory:");
}

PreferenceStore::PreferenceStore(const std::filesystem::path& path, Sync sync) : m_path(path), m_sync(sync) {
    std::string damage;
    try {
        OpenOrCreate();
        return;
    } catch (const DamagedStore& e) {
        damage = e.what();
        Close();
    } catch (...) {
        Close();
        throw;
    }
    MoveDamagedAside(damage);
    try {
        OpenOrCreate();
    } catch (const std::exception& e) {
        Close();
        throw std::runtime_error("cannot start a fresh preference store at " + m_path.string() + " (" +
                                 e.what() + ")");
    }
}

PreferenceStore::~PreferenceStore() {
    Close();
}

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept {
    *this = std::move(other);
}

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
    if (this == &other) return *this;
    Close();
    m_path = std::move(other.m_path);
    m_movedAside = std::move(other.m_movedAside);
    m_sync = other.m_sync;
    m_db = std::exchange(other.m_db, nullptr);
    m_get = std::exchange(other.m_get, nullptr);
    m_setInt = std::exchange(other.m_setInt, nullptr);
    m_setString = std::exchange(other.m_setString, nullptr);
    m_batchDepth = std::exchange(other.m_batchDepth, 0);
    m_batchOpen = std::exchange(other.m_batchOpen, false);
    return *this;
}

void PreferenceStore::Close() noexcept {
    for (sqlite3_stmt** s : {&m_get, &m_setInt, &m_setString}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    // The last connection to close checkpoints the WAL into the main file and removes it.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Durability: journal_mode=WAL with synchronous=FULL fsyncs the log at every commit, so a value
// whose Set has returned survives an app crash, an OS crash and a power cut. NORMAL skips that fsync
// (the log is synced only at checkpoints); a committed write is then already in the OS's file cache,
// which outlives a crash or kill of the app, but the last commits can roll back on a power cut or a
// kernel panic. Measured (BM_PrefsWrite, BM_PrefsWrite_Normal on ext4): FULL 0.15 to 4 ms a write
// depending on disk load, NORMAL about 30 us. The game writes in small bursts (about 20 values at
// start-up, at most one a frame while coins land), so FULL's cost fits in a frame and it is the
// default: progress should survive the battery running out too.
void PreferenceStore::OpenOrCreate() {
    namespace fs = std::filesystem;
    if (m_path != ":memory:") {
        std::error_code ec;
        fs::file_status st = fs::status(m_path, ec);
        if (st.type() == fs::file_type::not_found)
            CreateFresh();
        else if (st.type() == fs::file_type::regular && fs::file_size(m_path, ec) == 0 && !ec)
            // SQLite would take an empty file for a new store and silently start over: a store is
            // never empty on disk, so this one lost its contents (truncated by a tool or a full disk).
            throw DamagedStore("the file is empty");
    }
    OpenConnection();
    ProbeWrite();
}

void PreferenceStore::CreateFresh() {
    namespace fs = std::filesystem;
    const fs::path fresh = WithSuffix(m_path, ".new");
    std::error_code ec;
    for (const char* side : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(fresh, side), ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string error;
    if (rc == SQLITE_OK) {
        char* err = nullptr;
        std::string setup = std::string("PRAGMA synchronous=FULL;") + kSchema + ";PRAGMA journal_mode=WAL;";
        rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) error = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
    } else {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    // Closing checkpoints the log into the file and syncs it.
    if (sqlite3_close(db) != SQLITE_OK && error.empty()) error = "cannot close it";
    if (error.empty()) {
        fs::rename(fresh, m_path, ec);
        if (ec) error = "cannot move it into place: " + ec.message();
    }
    if (!error.empty()) {
        for (const char* side : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(fresh, side), ec);
        throw std::runtime_error("cannot create the preference store " + m_path.string() + " (" + error +
                                 ")");
    }
    // The rename itself must reach the disk, or a power cut could bring back the folder without it.
    int dir = ::open(m_path.parent_path().empty() ? "." : m_path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void PreferenceStore::ProbeWrite() {
    // Setting the header's user version commits a page like any other write: a read-only file, a
    // read-only folder (no room for the log) or a full disk fail here rather than on the first coin.
    char* err = nullptr;
    int rc = sqlite3_exec(m_db, "PRAGMA user_version = 1", nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return;
    std::string msg = err ? err : sqlite3_errmsg(m_db);
    sqlite3_free(err);
    if (IsDamage(rc)) throw DamagedStore(msg);
    throw std::runtime_error("the preference store " + m_path.string() + " cannot take a write (" + msg +
                             ")");
}

void PreferenceStore::OpenConnection() {
    const std::string file = m_path.string();
    int rc = sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) Fail(m_db, rc, m_path, "open");
    sqlite3_extended_result_codes(m_db, 1);
    // A second copy of the game holding a write lock should delay a write, not fail it.
    sqlite3_busy_timeout(m_db, 2000);

    std::string check = QueryText(m_db, m_path, "PRAGMA quick_check");
    if (check != "ok") throw DamagedStore("quick_check: " + check);

    // The layout is checked before the journal mode is switched, so that a file found to be somebody
    // else's is moved aside exactly as it was.
    char* err = nullptr;
    rc = sqlite3_exec(m_db, kSchema, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        if (IsDamage(rc)) throw DamagedStore(msg);
        throw std::runtime_error("cannot create the preference table in " + file + " (" + msg + ")");
    }
    // A database whose "prefs" table has another shape is somebody else's file: not to be trusted.
    for (auto [sql, stmt] : {std::pair{kGet, &m_get}, {kSet, &m_setInt}, {kSet, &m_setString}}) {
        rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK)
            throw DamagedStore(std::string("unexpected table layout: ") + sqlite3_errmsg(m_db));
    }

    std::string mode = QueryText(m_db, m_path, "PRAGMA journal_mode=WAL");
    if (mode != "wal" && file != ":memory:")
        throw std::runtime_error("the preference store " + file + " cannot use a write-ahead log (mode " +
                                 mode + ")");
    QueryText(m_db, m_path, m_sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
}

void PreferenceStore::MoveDamagedAside(const std::string& reason) {
    namespace fs = std::filesystem;
    if (m_path == ":memory:") throw std::runtime_error("the in-memory preference store failed: " + reason);
    // Counting up instead of stamping the time keeps runs reproducible and never collides.
    fs::path target = WithSuffix(m_path, ".damaged");
    for (int i = 1; fs::exists(target) || fs::exists(WithSuffix(target, "-wal")); ++i)
        target = WithSuffix(m_path, ".damaged." + std::to_string(i));

    std::error_code ec;
    fs::rename(m_path, target, ec);
    if (ec)
        throw std::runtime_error("the preference store " + m_path.string() + " is damaged (" + reason +
                                 ") and cannot be moved aside to " + target.string() + " (" + ec.message() +
                                 ")");
    // Log and index files left beside it belong to the damaged file (SQLite removes a log it cannot
    // use when it closes, but not always): left in place, an old log could be replayed into the
    // fresh store.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        fs::path from = WithSuffix(m_path, side);
        if (!fs::exists(from)) continue;
        fs::rename(from, WithSuffix(target, side), ec);
        if (ec) fs::remove(from, ec);
        if (ec)
            throw std::runtime_error("cannot move the damaged preference log " + from.string() + " aside (" +
                                     ec.message() + ")");
    }
    m_movedAside = target;
    Log::Warn("preference store {} is damaged ({}); moved it to {} and started a fresh store",
              m_path.string(), reason, target.string());
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    StatementUse use{m_get};
    BindKey(m_get, key);
    int rc = sqlite3_step(m_get);
    if (rc == SQLITE_ROW && sqlite3_column_type(m_get, 0) == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(m_get, 0);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return int(v);
        return def;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error("preference store: cannot read '{}' ({})", key, sqlite3_errmsg(m_db));
    return def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    StatementUse use{m_get};
    BindKey(m_get, key);
    int rc = sqlite3_step(m_get);
    if (rc == SQLITE_ROW && sqlite3_column_type(m_get, 0) == SQLITE_TEXT) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_get, 0));
        return std::string(text, size_t(sqlite3_column_bytes(m_get, 0)));
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error("preference store: cannot read '{}' ({})", key, sqlite3_errmsg(m_db));
    return std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    StatementUse use{m_get};
    BindKey(m_get, key);
    return sqlite3_step(m_get) == SQLITE_ROW;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    StatementUse use{m_setInt};
    BindKey(m_setInt, key);
    sqlite3_bind_int64(m_setInt, 2, value);
    Write(key, m_setInt, "integer");
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    StatementUse use{m_setString};
    BindKey(m_setString, key);
    sqlite3_bind_text(m_setString, 2, value.data(), int(value.size()), SQLITE_STATIC);
    Write(key, m_setString, "string");
}

PreferenceStore::Batch::Batch(PreferenceStore& store)
    : m_store(store), m_uncaught(std::uncaught_exceptions()) {
    // IMMEDIATE takes the write lock now, so that the commit cannot fail for a reader's sake.
    if (m_store.m_batchDepth++ == 0) m_store.m_batchOpen = m_store.Exec("BEGIN IMMEDIATE");
}

PreferenceStore::Batch::~Batch() {
    if (--m_store.m_batchDepth == 0) m_store.EndBatch(std::uncaught_exceptions() <= m_uncaught);
}

void PreferenceStore::EndBatch(bool commit) {
    if (!m_batchOpen) return;
    m_batchOpen = false;
    if (commit && Exec("COMMIT")) return;
    if (!commit) Log::Warn("preference store: a group of writes was left by an error; none of it was stored");
    // A failed COMMIT leaves the transaction open; every later write would join it and never land.
    if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
}

bool PreferenceStore::Exec(const char* sql) {
    if (!m_db) return false;
    char* err = nullptr;
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return true;
    Log::Error("preference store: {} failed ({})", sql, err ? err : sqlite3_errmsg(m_db));
    sqlite3_free(err);
    return false;
}

// In autocommit mode the statement is its own transaction: SQLITE_DONE means committed (and, under
// synchronous=FULL, on the disk); inside a Batch it lands with the batch's commit. A failed write is logged,
// not thrown: the game keeps running on its in-memory values.
void PreferenceStore::Write(std::string_view key, sqlite3_stmt* stmt, const char* what) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        Log::Error("preference store: cannot write the {} '{}' ({})", what, key, sqlite3_errmsg(m_db));
}

}  // namespace engine
