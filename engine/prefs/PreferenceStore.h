#pragma once
// The device's key-value preference store: string keys holding either an integer or a string, kept in
// one SQLite table ("<dataDir>/prefs.sqlite3"). Every Set is committed before it returns, so the game
// never needs a save step; values that belong together (coins and the item they bought) are written
// inside one Batch and reach the disk together. Game code reaches the current store through
// engine::Prefs; tests and the benchmark may also own a store directly.
//
// A file that is not a database, that fails SQLite's quick check or that is empty (a fresh store is
// never empty on disk: it is built beside the real name and moved into place) is moved aside (to
// "prefs.sqlite3.damaged", then ".damaged.1", ...) with one logged warning, and a fresh store starts.
// A store that cannot be opened or cannot take a write (unwritable folder or file, a full disk, a
// directory in the file's place) throws std::runtime_error naming the file and the reason. Main
// thread only.

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
  public:
    // How hard a commit waits for the disk; see the .cpp for why Full is the default.
    enum class Sync { Full, Normal };

    static constexpr const char* FileName = "prefs.sqlite3";

    // Opens (creating the folder and the file) "<dataDir>/prefs.sqlite3".
    static PreferenceStore OpenDir(const std::filesystem::path& dataDir, Sync sync = Sync::Full);
    // A store that lives only as long as this object, for code that does not care about files.
    static PreferenceStore InMemory();

    // Opens the database file at path, or ":memory:".
    explicit PreferenceStore(const std::filesystem::path& path, Sync sync = Sync::Full);
    ~PreferenceStore();
    PreferenceStore(PreferenceStore&& other) noexcept;
    PreferenceStore& operator=(PreferenceStore&& other) noexcept;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Groups the writes made while it lives into one transaction: they reach the disk together when
    // the outermost batch ends, or (a crash, a failed commit, an exception leaving the scope) none
    // of them does. Batches nest; reads inside a batch see its writes.
    class [[nodiscard]] Batch {
      public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        PreferenceStore& m_store;
        int m_uncaught;
    };
    Batch BeginBatch() { return Batch(*this); }

    // def when the key is missing or holds a string.
    int GetInt(std::string_view key, int def) const;
    void SetInt(std::string_view key, int value);
    // def when the key is missing or holds an integer.
    std::string GetString(std::string_view key, std::string_view def) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;

    const std::filesystem::path& Path() const { return m_path; }
    // Where a damaged file found on open was moved; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return m_movedAside; }

  private:
    void Close() noexcept;
    // Creates the file when it is missing, refuses an empty one, then opens and probes it.
    void OpenOrCreate();
    // Opens the connection, checks it and prepares the statements; throws on any failure.
    void OpenConnection();
    void MoveDamagedAside(const std::string& reason);
    // Builds an empty store beside the real name and moves it into place, so that the file under
    // the real name is never half-made.
    void CreateFresh();
    // Commits one harmless change, so that a store that cannot take a write fails at start-up.
    void ProbeWrite();
    void Write(std::string_view key, sqlite3_stmt* stmt, const char* what);
    bool Exec(const char* sql);
    void EndBatch(bool commit);

    std::filesystem::path m_path;
    std::filesystem::path m_movedAside;
    Sync m_sync = Sync::Full;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_setInt = nullptr;
    sqlite3_stmt* m_setString = nullptr;
    int m_batchDepth = 0;
    bool m_batchOpen = false;
};

}  // namespace engine
