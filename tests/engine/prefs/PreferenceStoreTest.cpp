/*
 * Checks the preference store from both sides: through its own getters, and through a separate
 * SQLite connection that reads the database file. Getters answer from memory, so a raw query on an
 * open store says something only after Flush, or after EndFrame and a wait on the write ticket.
 * Where a test reopens the file, the first store sits in an inner scope, so its destructor has
 * finished writing before the next one starts. The cases run from plain values, through the frame
 * and batch rules that decide when writes reach the file, to damaged, stale and unopenable files,
 * and end with the global facade.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

// Gives each test an empty folder of its own, so a test can damage, delete or plant files without
// touching another test's store.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name plus process id keeps test processes running side by side out of each other's
        // folders.
        m_dir = fs::temp_directory_path() /
                ("gamenight_prefs_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // The facade's store is global and outlives the test body. It has to be closed before the
        // folder goes, or it would carry over into the next test.
        engine::Prefs::Close();
        fs::remove_all(m_dir);
    }

    fs::path File() const { return m_dir / PreferenceStore::FileName; }
    PreferenceStore Open(PreferenceStore::Sync sync = PreferenceStore::Sync::Full) const {
        return PreferenceStore::OpenDir(m_dir, sync);
    }

    // Overwrites in place: opening with in and out keeps the existing contents, so only the bytes
    // from `at` onward change. That mode fails on a missing file, and the second open then creates
    // it.
    static void WriteBytes(const fs::path& p, const std::string& bytes, std::streamoff at = 0) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        if (!f) f.open(p, std::ios::out | std::ios::binary);
        f.seekp(at);
        f.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // A fixed seed gives the same bytes on each run, so a failing case can be repeated.
    static std::string RandomBytes(size_t n, unsigned seed) {
        std::mt19937 rng(seed);
        std::string s(n, '\0');
        for (char& c : s) c = char(rng() & 0xff);
        return s;
    }
    static std::string ReadAll(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    // A second, independent connection: what any other reader of the file would see.
    static std::string RawQuery(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        // Gives the first column of the first row as text. A failed statement, no row and a NULL
        // all come out as an empty string, which is why tests for absence ask for count(*) and
        // compare with "0".
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The statement has to be finalized first, since sqlite3_close refuses to close a
        // connection that still has one.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }

    fs::path m_dir;
};

// Collects warnings logged while it lives.
struct WarningLog {
    std::vector<std::string> lines;
    // The listener captures `this` and appends to `lines`, so `lines` is declared first and exists
    // before a message can arrive. Only the warn level is kept; errors are not counted.
    int handle = engine::Log::AddListener([this](spdlog::level::level_enum level, const std::string& text) {
        if (level == spdlog::level::warn) lines.push_back(text);
    });
    ~WarningLog() { engine::Log::RemoveListener(handle); }
};

}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = Open();
        EXPECT_TRUE(fs::exists(File()));
        store.SetInt("zero", 0);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        // Two writes to one key with no frame end between them: the later one must win.
        store.SetInt("changed", 1);
        store.SetInt("changed", 2);
        store.SetString("empty", "");
        store.SetString("name", "Player One");
        store.SetString("long", std::string(10000, 'x'));
    }
    // Nothing above called EndFrame or Flush, so these values are in the file only if the
    // destructor wrote out what was pending.
    auto store = Open();
    // The fallback 9 differs from each stored number, so a lost key cannot pass by accident.
    EXPECT_EQ(store.GetInt("zero", 9), 0);
    EXPECT_EQ(store.GetInt("min", 9), INT_MIN);
    EXPECT_EQ(store.GetInt("max", 9), INT_MAX);
    EXPECT_EQ(store.GetInt("changed", 9), 2);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "def"), "");
    EXPECT_EQ(store.GetString("name", ""), "Player One");
    EXPECT_EQ(store.GetString("long", ""), std::string(10000, 'x'));
    EXPECT_TRUE(store.MovedAsidePath().empty());
}

// The text "5" looks like a number on purpose: a read of the other kind gives the caller's default
// and converts nothing.
TEST_F(PreferenceStoreTest, WrongKindOrMissingKeyGivesDefault) {
    auto store = PreferenceStore::InMemory();
    store.SetInt("int", 5);
    store.SetString("text", "5");
    EXPECT_EQ(store.GetString("int", "def"), "def");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("missing", "def"), "def");
    EXPECT_FALSE(store.HasKey("missing"));

    // A key takes the kind of its latest write.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int", ""), "now text");
    store.SetInt("text", 6);
    EXPECT_EQ(store.GetInt("text", -1), 6);
    EXPECT_EQ(store.GetString("text", "def"), "def");
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreStoredVerbatim) {
    const std::vector<std::string> texts = {
        "it's \"quoted\"",
        "'; DROP TABLE prefs; --",
        "\" OR 1=1 --",
        "key = ?1",
        "h\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x8E\xB2",
        "back\\slash %s %d {} {0}",
        "line\nbreak\ttab",
        "3|7|12",
        " padded ",
    };
    {
        auto store = Open();
        for (size_t i = 0; i < texts.size(); ++i) {
            store.SetString(texts[i], texts[i]);
            // The prefix gives the number a key of its own; under the same key it would replace
            // the text just written.
            store.SetInt("int:" + texts[i], int(i));
        }
    }
    auto store = Open();
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(store.GetString(texts[i], "<missing>"), texts[i]);
        EXPECT_EQ(store.GetInt("int:" + texts[i], -1), int(i));
    }
    // The stored key ends in a space, so finding it without one would mean keys are trimmed.
    EXPECT_FALSE(store.HasKey(" padded"));
    // Nine texts with two rows each make 18. Fewer would mean that two keys were merged, more that
    // a statement hidden in a text had an effect.
    EXPECT_EQ(RawQuery(File(), "SELECT count(*) FROM prefs"), std::to_string(2 * texts.size()));
}

// Reads are served from memory at once; a frame's writes reach the file together after its end,
// and a ticket says when they are there.
TEST_F(PreferenceStoreTest, AFramesWritesReachTheFileTogetherAfterItsEnd) {
    for (auto sync : {PreferenceStore::Sync::Full, PreferenceStore::Sync::Normal}) {
        SCOPED_TRACE(sync == PreferenceStore::Sync::Full ? "full" : "normal");
        auto store = Open(sync);
        // Both passes use the same file, and the second opens what the first left. The mode's
        // number in the key keeps it new, so the count of 0 below holds in both passes.
        const std::string coins = "Coins" + std::to_string(int(sync));
        store.SetInt(coins, int(sync) + 10);
        store.SetString("UserName", "Ann" + coins);
        EXPECT_EQ(store.GetInt(coins, 0), int(sync) + 10);
        // Taken after the writes and before the frame ends, the ticket stands for this frame's
        // writes and cannot be durable yet.
        const uint64_t ticket = store.WriteTicket();
        EXPECT_FALSE(store.IsDurable(ticket));
        EXPECT_EQ(RawQuery(File(), ("SELECT count(*) FROM prefs WHERE key = '" + coins + "'").c_str()), "0")
            << "nothing is handed over before the frame ends";
        // Ending the frame does not wait for the disk, hence the polling below. It has no time
        // limit: a ticket that never becomes durable shows up as a hang, not as a failed check.
        store.EndFrame();
        while (!store.IsDurable(ticket)) std::this_thread::yield();
        EXPECT_EQ(RawQuery(File(), ("SELECT value FROM prefs WHERE key = '" + coins + "'").c_str()),
                  std::to_string(int(sync) + 10));
        EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'UserName'"), "Ann" + coins);
        // The journal mode is recorded in the database file, so a second connection sees what the
        // store chose.
        EXPECT_EQ(RawQuery(File(), "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(store.WriteTicket(), ticket) << "no new writes, no new ticket";
    }
}

// Many frames of writes queued faster than the disk takes them all arrive, in order, and closing
// the store drains them.
TEST_F(PreferenceStoreTest, FramesQueuedFasterThanTheDiskAllArriveInOrder) {
    {
        auto store = Open();
        for (int frame = 1; frame <= 200; ++frame) {
            store.SetInt("Coins", frame);
            store.SetString("Frame" + std::to_string(frame % 7), std::to_string(frame));
            store.EndFrame();
        }
    }
    EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'Coins'"), "200");
    // Frame numbers go round seven keys. The last one up to 200 with remainder 5 is 194 (27 * 7 +
    // 5), so an older value here would mean frames were written out of order.
    EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'Frame5'"), "194");
    EXPECT_EQ(RawQuery(File(), "PRAGMA integrity_check"), "ok");
}

TEST_F(PreferenceStoreTest, FileWrittenByTheStorePassesTheIntegrityCheck) {
    {
        auto store = Open();
        for (int i = 0; i < 500; ++i) {
            store.SetInt("k" + std::to_string(i), i);
            // Lengths run from 0 to 96, so the file mixes empty and longer rows.
            store.SetString("s" + std::to_string(i), std::string(size_t(i % 97), 'a' + char(i % 26)));
        }
        // Turns every third number into text, so existing rows change both kind and size. k3 is
        // one of them and is read back at the end.
        for (int i = 0; i < 500; i += 3) store.SetString("k" + std::to_string(i), "replaced");
        store.Flush();
        EXPECT_EQ(RawQuery(File(), "PRAGMA integrity_check"), "ok");
    }
    EXPECT_EQ(RawQuery(File(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Open().GetString("k3", ""), "replaced");
}

// Each damage writes over a store file that held "Coins" = 5.
TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideLoggedAndReplaced) {
    struct Damage {
        const char* name;
        void (*apply)(const fs::path& file);
    };
    // The second case starts writing at byte 4096 and leaves the header intact, so the damage has
    // to be found further in than the file's first bytes.
    const Damage damages[] = {
        {"random bytes",
         [](const fs::path& file) {
             fs::remove(file);
             WriteBytes(file, RandomBytes(8192, 1));
         }},
        {"garbage after a valid header",
         [](const fs::path& file) { WriteBytes(file, RandomBytes(3 * 4096, 2), 4096); }},
        {"emptied to 0 bytes", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"another program's database",
         [](const fs::path& file) {
             // The result is a healthy SQLite file that even has a table called prefs. Only its
             // columns show that it is not a store.
             fs::remove(file);
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, data BLOB)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Without a clean folder the previous round's .damaged file would still be there, and this
        // round's would get a numbered name instead of the one expected below.
        fs::remove_all(m_dir);
        {
            auto store = Open();
            // About 20,000 bytes of values make the file reach past byte 16384, where the
            // overwriting case stops (4096 + 3 * 4096).
            for (int i = 0; i < 200; ++i)
                store.SetString("filler" + std::to_string(i), std::string(100, 'f'));
            store.SetInt("Coins", 5);
        }
        damage.apply(File());
        const std::string damagedBytes = ReadAll(File());

        // Starts listening after the first store has closed, so the count covers only the
        // reopening.
        WarningLog log;
        auto store = Open();
        const fs::path aside = m_dir / "prefs.sqlite3.damaged";
        EXPECT_EQ(store.MovedAsidePath(), aside);
        EXPECT_TRUE(ReadAll(aside) == damagedBytes) << "the damaged file was changed before it was moved";
        // ASSERT, because the next lines index lines[0].
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(File().string()), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(aside.string()), std::string::npos) << log.lines[0];

        EXPECT_FALSE(store.HasKey("Coins"));
        store.SetInt("Coins", 8);
        EXPECT_EQ(store.GetInt("Coins", 0), 8);
        store.Flush();
        EXPECT_EQ(RawQuery(File(), "PRAGMA integrity_check"), "ok");
    }
}

// What a batch groups reaches another reader whole, when the outermost batch ends, and an error
// that leaves its scope stores none of it.
TEST_F(PreferenceStoreTest, ABatchCommitsItsWritesTogetherOrNotAtAll) {
    auto store = Open();
    store.SetInt("Coins", 900);
    store.Flush();
    {
        auto batch = store.BeginBatch();
        store.SetInt("Coins", 0);
        {
            auto inner = store.BeginBatch();
            store.SetString("ShopCars", "bought");
        }
        EXPECT_EQ(store.GetInt("Coins", -1), 0) << "the batch reads its own writes";
        // Neither call may let the batch out early: the file still shows 900 and no ShopCars,
        // though the inner batch has already ended.
        store.EndFrame();  // a frame cannot end inside a batch: it waits for the batch
        store.Flush();
        EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'Coins'"), "900");
        EXPECT_EQ(RawQuery(File(), "SELECT count(*) FROM prefs WHERE key = 'ShopCars'"), "0");
    }
    store.Flush();
    EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'Coins'"), "0");
    EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'ShopCars'"), "bought");

    WarningLog log;
    try {
        auto batch = store.BeginBatch();
        store.SetInt("Coins", 300);
        throw std::runtime_error("the purchase failed half-way");
    } catch (const std::runtime_error&) {
    }
    // Back to 0, the value from before the failed batch, in memory as well as in the file.
    EXPECT_EQ(store.GetInt("Coins", -1), 0);
    EXPECT_EQ(log.lines.size(), 1u);
    store.Flush();
    EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'Coins'"), "0");
    // A key first written by the failed batch is gone again, not left in memory.
    try {
        auto batch = store.BeginBatch();
        store.SetString("NewKey", "x");
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(store.HasKey("NewKey"));
    store.SetInt("Coins", 5);  // the store writes on afterwards
    store.Flush();
    EXPECT_EQ(RawQuery(File(), "SELECT value FROM prefs WHERE key = 'Coins'"), "5");
}

// A fresh store is made beside its name and moved into place: the real name never holds an empty or
// half-made file, so an empty one always means lost contents.
TEST_F(PreferenceStoreTest, AFreshStoreIsNeverEmptyOnDisk) {
    {
        auto store = Open();
        EXPECT_GT(fs::file_size(File()), 0u);
        EXPECT_FALSE(fs::exists(m_dir / "prefs.sqlite3.new"));
        EXPECT_TRUE(store.MovedAsidePath().empty());
    }
    // A creation cut short leaves only its own file behind, which the next start replaces.
    WriteBytes(m_dir / "prefs.sqlite3.new", "half-made");
    // With the finished store gone, the folder looks as if creation had stopped just before the
    // move into place.
    fs::remove(File());
    auto store = Open();
    store.SetInt("Coins", 3);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    EXPECT_FALSE(fs::exists(m_dir / "prefs.sqlite3.new"));
}

// .damaged and .damaged.1 are taken, so the next free name is .damaged.2, and the two older files
// keep their contents.
TEST_F(PreferenceStoreTest, DamagedNamesCountUpAndAStaleLogIsNotReplayed) {
    WriteBytes(m_dir / "prefs.sqlite3.damaged", "first");
    WriteBytes(m_dir / "prefs.sqlite3.damaged.1", "second");
    WriteBytes(File(), RandomBytes(4096, 3));
    // A log left beside a damaged file must not be replayed into the fresh store.
    WriteBytes(m_dir / "prefs.sqlite3-wal", RandomBytes(4096, 4));

    auto store = Open();
    EXPECT_EQ(store.MovedAsidePath(), m_dir / "prefs.sqlite3.damaged.2");
    EXPECT_EQ(RawQuery(File(), "SELECT count(*) FROM prefs"), "0");
    EXPECT_EQ(ReadAll(m_dir / "prefs.sqlite3.damaged"), "first");
    EXPECT_EQ(ReadAll(m_dir / "prefs.sqlite3.damaged.1"), "second");
    store.SetInt("LevelNum", 3);
    EXPECT_EQ(store.GetInt("LevelNum", 0), 3);
}

TEST_F(PreferenceStoreTest, StoreThatCannotBeOpenedThrows) {
    // A plain file used as a parent folder makes it impossible to create the data folder.
    WriteBytes(m_dir / "plain-file", "x");
    EXPECT_THROW(PreferenceStore::OpenDir(m_dir / "plain-file" / "data"), std::runtime_error);

    fs::create_directories(File());  // a folder where the database file belongs
    try {
        PreferenceStore::OpenDir(m_dir);
        ADD_FAILURE() << "opened a folder as the store";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
    }
    // The folder stays where it is: it is reported as an error, not moved aside like a damaged
    // file.
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(PreferenceStoreTest, PrefsFacadeServesTheOpenedStore) {
    engine::Prefs::Close();
    EXPECT_FALSE(engine::Prefs::IsOpen());
    EXPECT_THROW(engine::Prefs::Get(), std::logic_error);

    // Neither folder exists yet, so opening has to create the whole path.
    engine::Prefs::Open(m_dir / "nested" / "data").SetInt("Coins", 4);
    EXPECT_EQ(engine::Prefs::Get().GetInt("Coins", 0), 4);
    // Reopening the same folder reads what the previous store wrote.
    engine::Prefs::Open(m_dir / "nested" / "data");
    EXPECT_EQ(engine::Prefs::Get().GetInt("Coins", 0), 4);

    // Replaces the file store: Get now answers 1, not the 4 saved on disk.
    engine::Prefs::OpenInMemory().SetInt("Coins", 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt("Coins", 0), 1);
    engine::Prefs::Close();
    EXPECT_FALSE(engine::Prefs::IsOpen());
}
