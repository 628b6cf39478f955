#pragma once
// The device's key-value preference store: string keys holding either an integer or a string, kept in
// one SQLite table ("<dataDir>/prefs.sqlite3"). Every Set is committed before it returns, so the game
// never needs a save step. Game code reaches the current store through engine::Prefs; tests and the
// benchmark may also own a store directly.
//
// A file that is not a database, or that fails SQLite's quick check, is moved aside (to
// "prefs.sqlite3.damaged", then ".damaged.1", ...) with one logged warning, and a fresh store starts.
// A store that cannot be opened at all (unwritable folder, a directory in the file's place) throws
// std::runtime_error. Main thread only.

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
    // Opens the connection, checks it and prepares the statements; throws on any failure.
    void OpenConnection();
    void MoveDamagedAside(const std::string& reason);
    void Write(std::string_view key, sqlite3_stmt* stmt, const char* what);

    std::filesystem::path m_path;
    std::filesystem::path m_movedAside;
    Sync m_sync = Sync::Full;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_setInt = nullptr;
    sqlite3_stmt* m_setString = nullptr;
};

}  // namespace engine
