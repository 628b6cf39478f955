// The game killed at every commit of its preference store, and at random moments, over an 8-level
// autoplay played in three sittings (the player leaves twice) in which the bot buys from the shop.
// After each kill the store must be whole, its coins must add up with the rewards of the levels won
// and what was bought, and every outcome line printed before the kill must be in it; the game must
// then start on it and pay any reward still owed.
//
// CI runs a spread of the commit points and a few random kills. The whole sweep (every point before
// and after, 200 random kills):
//   GAMENIGHT_CRASH_SWEEP=full ./build/release/tests/gamenight_tests --gtest_filter='CrashPoint*'
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "foundation/User.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Three sittings: 3 + 3 + 2 levels, each its own process on the same data.
const std::vector<std::string> kSittings = {"--levels 3 --seed 11", "--levels 3 --seed 12",
                                            "--levels 2 --seed 16"};

bool FullSweep() {
    const char* v = std::getenv("GAMENIGHT_CRASH_SWEEP");
    return v && std::string(v) == "full";
}

// The sanitizer build runs the game several times slower: CI takes a thinner spread there.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kSpread = 37, kRandomTrials = 4;
#else
constexpr size_t kSpread = 17, kRandomTrials = 8;
#endif

struct Outcome {
    int level;
    bool won;
};

struct GameRun {
    std::vector<Outcome> outcomes;
    std::string out, err;
    bool killed = false;
    int status = -1;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<Outcome> Outcomes(const std::string& out) {
    std::vector<Outcome> list;
    static const std::regex line(R"(^level (\d+) \S+: (won|lost) after)");
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_search(l, m, line)) list.push_back({std::stoi(m[1]), m[2] == "won"});
    }
    return list;
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s);
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// Runs gamenight headless on dir with the crash-point library preloaded; killAfterMs > 0 sends it
// SIGKILL after that much wall time.
GameRun RunGame(const fs::path& dir, const std::string& args, const std::vector<std::string>& extraEnv,
                int killAfterMs = 0) {
    std::vector<std::string> argv = {GAMENIGHT_BINARY, "--headless", "--data-dir", dir.string()};
    for (auto& w : Words(args)) argv.push_back(w);
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    std::vector<std::string> env;
    std::string asan = "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0";
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        if (kv.rfind("GAMENIGHT_CRASH_", 0) == 0 || kv.rfind("LD_PRELOAD=", 0) == 0) continue;
        if (kv.rfind("ASAN_OPTIONS=", 0) == 0)
            asan = kv + ":verify_asan_link_order=0";
        else
            env.push_back(kv);
    }
    env.push_back(asan);
    env.push_back(std::string("LD_PRELOAD=") + GAMENIGHT_CRASHPOINT_LIB);
    for (auto& e : extraEnv) env.push_back(e);
    std::vector<char*> cenv;
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);

    fs::path outFile = dir.string() + ".out", errFile = dir.string() + ".err";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    GameRun run;
    int rc = posix_spawn(&pid, cargv[0], &fa, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        run.err = "cannot start gamenight";
        return run;
    }
    if (killAfterMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    run.outcomes = Outcomes(run.out);
    fs::remove(outFile);
    fs::remove(errFile);
    return run;
}

void CopyDir(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive);
}

// Coins paid for the unlocked items of one stored catalogue, by the content's prices (a car's colours
// are items too).
int Spent(const nlohmann::json& items, const nlohmann::json& saves) {
    int spent = 0;
    for (const auto& save : saves) {
        int i = save.value("Index", -1);
        if (i < 0 || i >= int(items.size())) continue;
        const auto& item = items[size_t(i)];
        if (i > 0 && !save.value("Lock", true) && !item.value("WatchVideo", false))
            spent += item.value("Coin", 0);
        if (item.contains("Colours") && save.contains("SubSaves"))
            spent += Spent(item["Colours"], save["SubSaves"]);
    }
    return spent;
}

nlohmann::json Catalogue(const char* name) {
    nlohmann::json j;
    std::ifstream(fs::path(GAMENIGHT_CONTENT_DIR) / "Shop" / name) >> j;
    return j["DataList"];
}

std::string RawIntegrity(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

// The checks after a kill; `printed` holds every outcome line printed before it, in order.
void CheckStore(const fs::path& dir, const std::vector<Outcome>& printed, const std::string& label) {
    SCOPED_TRACE(label);
    fs::path file = dir / engine::PreferenceStore::FileName;
    if (!fs::exists(file)) {
        // Killed before the store's first commit: nothing can have been printed yet.
        EXPECT_TRUE(printed.empty());
        return;
    }
    ASSERT_NE(fs::file_size(file), 0u) << "the store is never empty on disk";
    ASSERT_EQ(RawIntegrity(file), "ok");

    int coins, owed, levelNum, carSkin;
    nlohmann::json cars, controls;
    {
        engine::PreferenceStore store(file);
        ASSERT_TRUE(store.MovedAsidePath().empty()) << "the store was taken for damaged";
        coins = store.GetInt("Coins", 0);
        owed = store.GetInt("OwedCoinReward", 0);
        levelNum = store.GetInt("LevelNum", 1);
        carSkin = store.GetInt("CarSkin", 0);
        cars = nlohmann::json::parse(store.GetString("ShopCars", "{}"));
        controls = nlohmann::json::parse(store.GetString("ShopControls", "{}"));
    }
    EXPECT_GE(coins, 0);
    EXPECT_GE(owed, 0);
    int spent = Spent(Catalogue("ShopCars.json"), cars.value("Datas", nlohmann::json::array())) +
                Spent(Catalogue("ShopControls.json"), controls.value("Datas", nlohmann::json::array()));
    int earned = coins + owed + spent;
    int wins = 0;
    for (const Outcome& o : printed) {
        wins += o.won;
        // A printed win is stored with the next level number; a printed loss at least leaves the level.
        EXPECT_GE(levelNum, o.won ? o.level + 1 : o.level)
            << "level " << o.level << (o.won ? " won" : " lost");
    }
    // The bot takes no videos: every win earns one base reward, whole. One more than printed is a win
    // stored just before the kill, its line not yet written.
    EXPECT_EQ(earned % User::RewardBase, 0) << "coins " << coins << " owed " << owed << " spent " << spent;
    EXPECT_GE(earned, User::RewardBase * wins) << "coins " << coins << " owed " << owed << " spent " << spent;
    EXPECT_LE(earned, User::RewardBase * (wins + 1))
        << "coins " << coins << " owed " << owed << " spent " << spent;
    // The outfit worn is the shop's current car, and it is one the player owns.
    if (cars.contains("Datas")) {
        int current = 0;
        for (const auto& save : cars["Datas"])
            if (save.value("Used", false)) {
                current = save.value("Index", 0);
                EXPECT_FALSE(save.value("Lock", true)) << "current car " << current << " is locked";
                break;
            }
        EXPECT_EQ(carSkin, current);
    }

    // The game starts on what the kill left and pays what a win had earned.
    GameRun again = RunGame(dir, "--frames 60", {});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err.find("damaged"), std::string::npos) << again.err;
    engine::PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("Coins", 0), coins + owed);
    EXPECT_EQ(store.GetInt("OwedCoinReward", 0), 0);
}

// The uninterrupted play: each sitting's commit count, its outcomes and the data it leaves.
struct Reference {
    fs::path root;
    std::vector<long> commits;
    std::vector<std::vector<Outcome>> outcomes;
    std::vector<int> durationMs;  // how long each sitting ran here
    fs::path After(size_t sitting) const { return root / ("after_" + std::to_string(sitting)); }
    std::vector<Outcome> PrintedBefore(size_t sitting) const {
        std::vector<Outcome> all;
        for (size_t s = 0; s < sitting; ++s) all.insert(all.end(), outcomes[s].begin(), outcomes[s].end());
        return all;
    }
};

class CrashPointRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_ref.root = fs::temp_directory_path() / ("gamenight_crash_" + std::to_string(::getpid()));
        fs::remove_all(m_ref.root);
        fs::create_directories(m_ref.root);
        fs::path play = m_ref.root / "play";
        for (size_t s = 0; s < kSittings.size(); ++s) {
            fs::path count = m_ref.root / "count";
            auto start = std::chrono::steady_clock::now();
            GameRun run =
                RunGame(play, "--autoplay " + kSittings[s], {"GAMENIGHT_CRASH_COUNT=" + count.string()});
            m_ref.durationMs.push_back(int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now() - start)
                                               .count()));
            ASSERT_EQ(run.status, 0) << run.err;
            m_ref.commits.push_back(std::atol(ReadAll(count).c_str()));
            m_ref.outcomes.push_back(run.outcomes);
            CopyDir(play, m_ref.After(s));
        }
        std::vector<Outcome> all = m_ref.PrintedBefore(kSittings.size());
        ASSERT_EQ(all.size(), 8u);
        // The play must keep covering a purchase and a declined revive.
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Outcome& o) { return !o.won; }));
        {
            engine::PreferenceStore store(m_ref.After(kSittings.size() - 1) /
                                          engine::PreferenceStore::FileName);
            nlohmann::json cars = nlohmann::json::parse(store.GetString("ShopCars", "{}"));
            EXPECT_GT(Spent(Catalogue("ShopCars.json"), cars["Datas"]), 0) << "the bot bought nothing";
        }
        CheckStore(m_ref.After(kSittings.size() - 1), all, "after the whole play");
    }
    void TearDown() override { fs::remove_all(m_ref.root); }

    // Runs the trials on a few threads; each gets its own copy of the data.
    template <typename Fn>
    void Parallel(size_t count, Fn trial) {
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < 4; ++w)
            workers.emplace_back([&] {
                for (size_t i; (i = next++) < count;) trial(i);
            });
        for (auto& t : workers) t.join();
    }

    Reference m_ref;
};

TEST_F(CrashPointRunTest, EveryCommitLeavesAWholeStoreThatHoldsEveryPrintedOutcome) {
    struct Point {
        size_t sitting;
        long commit;
        bool before;
    };
    std::vector<Point> all;
    for (size_t s = 0; s < kSittings.size(); ++s)
        for (long c = 1; c <= m_ref.commits[s]; ++c)
            for (bool before : {true, false}) all.push_back({s, c, before});
    ASSERT_GT(all.size(), 40u);
    std::vector<Point> points;
    if (FullSweep()) {
        points = all;
    } else {
        // The first and last commits of each sitting and an even spread between them.
        for (size_t i = 0; i < all.size(); ++i) {
            const Point& p = all[i];
            if (p.commit == 1 || p.commit == m_ref.commits[p.sitting] || i % kSpread == 0)
                points.push_back(p);
        }
    }
    Parallel(points.size(), [&](size_t i) {
        const Point& p = points[i];
        std::string label = "sitting " + std::to_string(p.sitting + 1) + (p.before ? ", before" : ", after") +
                            " commit " + std::to_string(p.commit);
        fs::path dir = m_ref.root / ("point_" + std::to_string(i));
        if (p.sitting > 0) CopyDir(m_ref.After(p.sitting - 1), dir);
        std::string at =
            std::string("GAMENIGHT_CRASH_AT=") + (p.before ? "before:" : "after:") + std::to_string(p.commit);
        GameRun run = RunGame(dir, "--autoplay " + kSittings[p.sitting], {at});
        EXPECT_TRUE(run.killed) << label << ": the commit never came\n" << run.err;
        std::vector<Outcome> printed = m_ref.PrintedBefore(p.sitting);
        printed.insert(printed.end(), run.outcomes.begin(), run.outcomes.end());
        CheckStore(dir, printed, label);
        fs::remove_all(dir);
    });
    std::printf("[ crash    ] %zu commit points of %zu\n", points.size(), all.size());
}

TEST_F(CrashPointRunTest, RandomKillsLeaveAWholeStoreThatHoldsEveryPrintedOutcome) {
    // Kills anywhere in a sitting, by how long it ran uninterrupted.
    const std::vector<int>& durationMs = m_ref.durationMs;
    size_t trials = FullSweep() ? 200 : kRandomTrials;
    std::mt19937 rng(24);
    struct Trial {
        size_t sitting;
        int ms;
    };
    std::vector<Trial> plan;
    for (size_t i = 0; i < trials; ++i) {
        size_t s = rng() % kSittings.size();
        plan.push_back({s, 1 + int(rng() % unsigned(durationMs[s] + 1))});
    }
    std::atomic<int> killedMidRun{0};
    Parallel(plan.size(), [&](size_t i) {
        const Trial& t = plan[i];
        std::string label =
            "sitting " + std::to_string(t.sitting + 1) + ", killed after " + std::to_string(t.ms) + " ms";
        fs::path dir = m_ref.root / ("trial_" + std::to_string(i));
        if (t.sitting > 0) CopyDir(m_ref.After(t.sitting - 1), dir);
        GameRun run = RunGame(dir, "--autoplay " + kSittings[t.sitting], {}, t.ms);
        killedMidRun += run.killed;
        std::vector<Outcome> printed = m_ref.PrintedBefore(t.sitting);
        printed.insert(printed.end(), run.outcomes.begin(), run.outcomes.end());
        CheckStore(dir, printed, label);
        fs::remove_all(dir);
    });
    std::printf("[ crash    ] %zu random kills, %d of them mid-run\n", plan.size(), killedMidRun.load());
    // Kill times are wall-clock times drawn over the reference run, and a loaded machine runs a
    // sitting faster or slower than that run did: some kills land after the sitting ended. The
    // commit-point test covers every commit deterministically; here it is enough that a fair share
    // of the kills hit a running game.
    EXPECT_GE(killedMidRun.load(), int((trials + 3) / 4));
}

}  // namespace
