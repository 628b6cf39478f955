#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/StorageSync.h"

namespace engine {

namespace {

// One table; the value column keeps SQLite's own storage class (integer or text), which is how a
// key remembers the kind it holds.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") STRICT, WITHOUT ROWID";
constexpr const char* kLoad = "SELECT key, value FROM prefs";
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

// How many frames' transactions may wait for the disk before a frame's hand-over waits too.
constexpr size_t kMaxWaiting = 8;

}  // namespace

// The writer: it owns the connection once the store is open and commits each handed-over frame of
// writes as one transaction, in order. An in-memory store, and every store of
// the web build (which has no threads), has no thread; its frames are committed on the caller's
// thread at hand-over.
struct PreferenceStore::Writer {
    sqlite3* db = nullptr;
    sqlite3_stmt* set = nullptr;
    std::mutex mutex;
    std::condition_variable wake;       // work came, or the store closes
    std::condition_variable committed;  // a transaction finished
    std::deque<std::vector<Write>> queue;
    std::atomic<uint64_t> done{0};  // transactions finished, committed or failed
    std::vector<std::string> errors;  // logged by the store's own thread
    std::atomic<bool> hasErrors{false};  // so that a frame without any takes no lock for them
    bool stop = false;
    std::thread thread;

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || !queue.empty(); });
            if (queue.empty()) return;  // stopping, and everything is written
            std::vector<Write> frame = std::move(queue.front());
            lock.unlock();
            std::string error = Commit(frame);
            lock.lock();
            queue.pop_front();
            if (!error.empty()) {
                errors.push_back(std::move(error));
                hasErrors.store(true, std::memory_order_release);
            }
            done.fetch_add(1, std::memory_order_release);
            committed.notify_all();
        }
    }

    // One transaction; an empty answer when it is on the disk.
    std::string Commit(const std::vector<Write>& frame) {
        char* err = nullptr;
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = "cannot begin a write (" + std::string(err ? err : sqlite3_errmsg(db)) + ")";
            sqlite3_free(err);
            return msg;
        }
        std::string error;
        for (const Write& w : frame) {
            StatementUse use{set};
            BindKey(set, w.key);
            if (const int* i = std::get_if<int>(&w.value))
                sqlite3_bind_int64(set, 2, *i);
            else {
                const std::string& text = std::get<std::string>(w.value);
                sqlite3_bind_text(set, 2, text.data(), int(text.size()), SQLITE_STATIC);
            }
            if (sqlite3_step(set) != SQLITE_DONE) {
                error = "cannot write '" + w.key + "' (" + sqlite3_errmsg(db) + ")";
                break;
            }
        }
        if (error.empty() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) {
            error = "cannot commit (" + std::string(err ? err : sqlite3_errmsg(db)) + ")";
            sqlite3_free(err);
        }
        // A failed transaction is rolled back whole: every later one would otherwise join it.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!error.empty()) error += "; " + std::to_string(frame.size()) + " values of a frame were not stored";
        return error;
    }
};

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
        LoadValues();
        StartWriter();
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
        LoadValues();
        StartWriter();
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
    m_set = std::exchange(other.m_set, nullptr);
    m_values = std::move(other.m_values);
    m_pending = std::move(other.m_pending);
    m_batchStart = std::exchange(other.m_batchStart, 0);
    m_batchUndo = std::move(other.m_batchUndo);
    m_batchDepth = std::exchange(other.m_batchDepth, 0);
    m_handedOver = std::exchange(other.m_handedOver, 0);
    m_writer = std::move(other.m_writer);
    return *this;
}

void PreferenceStore::Close() noexcept {
    if (m_writer) {
        // Exit drains the queue: what the game wrote reaches the disk before the store goes. A batch
        // still open is left unfinished, so none of it is stored.
        if (m_batchDepth > 0) {
            m_batchDepth = 0;
            EndBatch(false);
        }
        try {
            Flush();
        } catch (...) {
        }
        if (m_writer->thread.joinable()) {
            {
                std::lock_guard lock(m_writer->mutex);
                m_writer->stop = true;
            }
            m_writer->wake.notify_all();
            m_writer->thread.join();
        }
        m_writer.reset();
    }
    sqlite3_finalize(m_set);
    m_set = nullptr;
    // The last connection to close checkpoints the WAL into the main file and removes it.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Durability: journal_mode=WAL with synchronous=FULL fsyncs the log at every commit, so a frame
// whose commit has finished survives an app crash, an OS crash and a power cut. NORMAL skips that
// fsync (the log is synced only at checkpoints); a committed write is then already in the OS's file
// cache, which outlives a crash or kill of the app, but the last commits can roll back on a power cut
// or a kernel panic. Measured (BM_PrefsCommit, BM_PrefsCommit_Normal on ext4): FULL 0.15 to 4 ms a
// commit depending on disk load, NORMAL about 30 to 60 us. The commits run on the writer thread, one a
// frame at most, so FULL costs the game's frames nothing and it is the default: progress should
// survive the battery running out too.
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
    sqlite3_finalize(m_set);
    m_set = nullptr;
    rc = sqlite3_prepare_v3(m_db, kSet, -1, SQLITE_PREPARE_PERSISTENT, &m_set, nullptr);
    if (rc != SQLITE_OK) throw DamagedStore(std::string("unexpected table layout: ") + sqlite3_errmsg(m_db));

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

void PreferenceStore::LoadValues() {
    m_values.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, kLoad, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(m_db, rc, m_path, "read");
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), size_t(sqlite3_column_bytes(stmt, 0)));
        if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
            // A value beyond an int (another program's write) reads as missing, as it always did.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                m_values.emplace(std::move(key), int(v));
        } else {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            m_values.emplace(std::move(key), std::string(text, size_t(sqlite3_column_bytes(stmt, 1))));
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) Fail(m_db, rc, m_path, "read");
}

void PreferenceStore::StartWriter() {
    m_writer = std::make_unique<Writer>();
    m_writer->db = m_db;
    m_writer->set = m_set;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: each frame's transaction is committed at hand-over, and
    // the page saves the files after it.
    if (m_path != ":memory:") StorageSync::AfterCommit();
#else
    if (m_path != ":memory:") m_writer->thread = std::thread([w = m_writer.get()] { w->Run(); });
#endif
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = m_values.find(key);
    if (m_batchDepth > 0)
        m_batchUndo.emplace_back(std::string(key), it == m_values.end() ? std::nullopt : std::optional(it->second));
    if (it == m_values.end())
        m_values.emplace(std::string(key), value);
    else
        it->second = value;
    m_pending.push_back({std::string(key), std::move(value)});
}

void PreferenceStore::EndFrame() {
    if (!m_writer) return;
    std::vector<std::string> errors;
    if (m_batchDepth == 0 && !m_pending.empty()) {
        if (m_writer->thread.joinable()) {
            std::unique_lock lock(m_writer->mutex);
            m_writer->committed.wait(lock, [&] { return m_writer->queue.size() < kMaxWaiting; });
            m_writer->queue.push_back(std::move(m_pending));
            ++m_handedOver;
            lock.unlock();
            m_writer->wake.notify_one();
        } else {
            std::string error = m_writer->Commit(m_pending);
            if (!error.empty()) {
                m_writer->errors.push_back(std::move(error));
                m_writer->hasErrors.store(true, std::memory_order_release);
            }
            m_writer->done.store(++m_handedOver);
            if (m_path != ":memory:") StorageSync::AfterCommit();
        }
        m_pending.clear();
    }
    if (!m_writer->hasErrors.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(m_writer->mutex);
        errors.swap(m_writer->errors);
        m_writer->hasErrors.store(false, std::memory_order_relaxed);
    }
    for (const std::string& e : errors) Log::Error("preference store {}: {}", m_path.string(), e);
}

void PreferenceStore::Flush() {
    EndFrame();
    if (!m_writer) return;
    {
        std::unique_lock lock(m_writer->mutex);
        m_writer->committed.wait(lock, [&] { return m_writer->done.load() >= m_handedOver; });
    }
    EndFrame();  // logs what the last transactions reported
}

uint64_t PreferenceStore::WriteTicket() const {
    return m_handedOver + (m_pending.empty() ? 0 : 1);
}

bool PreferenceStore::IsDurable(uint64_t ticket) const {
    return !m_writer || m_writer->done.load(std::memory_order_acquire) >= ticket;
}

PreferenceStore::Batch::Batch(PreferenceStore& store)
    : m_store(store), m_uncaught(std::uncaught_exceptions()) {
    if (m_store.m_batchDepth++ == 0) {
        m_store.m_batchStart = m_store.m_pending.size();
        m_store.m_batchUndo.clear();
    }
}

PreferenceStore::Batch::~Batch() {
    if (m_store.m_batchDepth > 0 && --m_store.m_batchDepth == 0)
        m_store.EndBatch(std::uncaught_exceptions() <= m_uncaught);
}

// A batch's writes join the frame's transaction, so they reach the disk together; one left by an
// error is undone in memory too, as if it had never been written.
void PreferenceStore::EndBatch(bool commit) {
    if (!commit) {
        Log::Warn("preference store: a group of writes was left by an error; none of it was stored");
        for (auto it = m_batchUndo.rbegin(); it != m_batchUndo.rend(); ++it) {
            if (it->second)
                m_values.insert_or_assign(it->first, *it->second);
            else
                m_values.erase(it->first);
        }
        m_pending.erase(m_pending.begin() + std::ptrdiff_t(m_batchStart), m_pending.end());
    }
    m_batchUndo.clear();
}

}  // namespace engine
