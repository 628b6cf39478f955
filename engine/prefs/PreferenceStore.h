#pragma once
// The device's key-value preference store: string keys holding either an integer or a string, kept in
// one SQLite table ("<dataDir>/prefs.sqlite3"). The values live in memory, so reads are immediate;
// the writes of a frame are handed at its end (EndFrame, which the engine calls) to a writer thread
// that commits them as one transaction, so the frame never waits for the disk. Values that belong
// together (coins and the item they bought) are written inside one Batch and reach the disk
// together or not at all. WriteTicket() / IsDurable() tell when what has been written so far is on
// the disk (an outcome the game reports waits for that); Flush() waits for it, and closing the store
// drains every write. Game code reaches the current store through engine::Prefs; tests and the
// benchmark may also own a store directly.
//
// A file that is not a database, that fails SQLite's quick check or that is empty (a fresh store is
// never empty on disk: it is built beside the real name and moved into place) is moved aside (to
// "prefs.sqlite3.damaged", then ".damaged.1", ...) with one logged warning, and a fresh store starts.
// A store that cannot be opened or cannot take a write (unwritable folder or file, a full disk, a
// directory in the file's place) throws std::runtime_error naming the file and the reason; a write
// that fails later is logged on the calling thread at the next EndFrame or Flush and the game goes
// on with its values in memory. Main thread only (the writer thread is the store's own).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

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

    // Hands the writes made since the last call to the writer as one transaction (a frame's worth).
    // Inside a batch it waits for the batch to end. Blocks only when the writer is several frames
    // behind, so that a burst of writes cannot pile up without bound.
    void EndFrame();
    // Hands over what is written and waits until it is on the disk.
    void Flush();
    // Names everything written so far; IsDurable(ticket) once all of it has been committed (or a
    // failed commit has been logged).
    uint64_t WriteTicket() const;
    bool IsDurable(uint64_t ticket) const;

    const std::filesystem::path& Path() const { return m_path; }
    // Where a damaged file found on open was moved; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return m_movedAside; }

  private:
    using Value = std::variant<int, std::string>;
    struct Write {
        std::string key;
        Value value;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    struct Writer;

    void Close() noexcept;
    void Set(std::string_view key, Value value);
    // Reads every row into memory once the file is open.
    void LoadValues();
    void StartWriter();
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
    void EndBatch(bool commit);

    std::filesystem::path m_path;
    std::filesystem::path m_movedAside;
    Sync m_sync = Sync::Full;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_set = nullptr;
    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> m_values;
    std::vector<Write> m_pending;  // written since the last hand-over
    // Inside a batch: where its writes start in m_pending, and the values they replaced.
    size_t m_batchStart = 0;
    std::vector<std::pair<std::string, std::optional<Value>>> m_batchUndo;
    int m_batchDepth = 0;
    uint64_t m_handedOver = 0;  // transactions given to the writer so far
    std::unique_ptr<Writer> m_writer;
};

}  // namespace engine
