// The game's start-up on data it must not play on, run as a player would run it: a folder another
// game is using, a store that cannot take a write, a store emptied to 0 bytes, and a level number out
// of range.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out, err;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

int Lines(const std::string& s) {
    return int(std::count(s.begin(), s.end(), '\n'));
}

class DataSafetyRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() /
                 ("gamenight_safety_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_data = m_root / "data";
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Starts gamenight headless on the test's data; uid >= 0 runs it as that user.
    pid_t Start(const std::string& args, int uid = -1) {
        std::vector<std::string> argv = {GAMENIGHT_BINARY, "--headless", "--data-dir", m_data.string()};
        if (uid >= 0) {
            // Another user may not reach the build tree (a clone in a private folder): it runs a copy
            // of the binary and the content inside the test's own folder.
            argv[0] = (m_root / "gamenight").string();
            argv.insert(argv.end(), {"--content-dir", (m_root / "content").string()});
        }
        std::istringstream in(args);
        for (std::string w; in >> w;) argv.push_back(w);
        std::string out = (m_root / "out").string(), err = (m_root / "err").string();
        pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            if (uid >= 0 && (::setgid(gid_t(uid)) != 0 || ::setuid(uid_t(uid)) != 0)) ::_exit(99);
            std::vector<char*> cargv;
            for (auto& a : argv) cargv.push_back(a.data());
            cargv.push_back(nullptr);
            ::execv(cargv[0], cargv.data());
            ::_exit(98);
        }
        return pid;
    }
    Result Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(m_root / "out"),
                ReadAll(m_root / "err")};
    }
    Result RunGame(const std::string& args, int uid = -1) { return Wait(Start(args, uid)); }

    fs::path m_root, m_data;
};

TEST_F(DataSafetyRunTest, ASecondGameOnAFolderInUseRefusesToStartAndTheLockDiesWithTheFirst) {
    pid_t first = Start("--autoplay --levels 2 --seed 1");
    // Until the first holds the folder.
    for (int i = 0; i < 500 && !fs::exists(m_data / "prefs.sqlite3"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int status = 0;
    pid_t secondPid = ::fork();
    if (secondPid == 0) {
        // The second game's output goes to files of its own.
        std::string err = (m_root / "err2").string();
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        std::string data = m_data.string();
        ::execl(GAMENIGHT_BINARY, GAMENIGHT_BINARY, "--headless", "--data-dir", data.c_str(), "--frames",
                "10", (char*)nullptr);
        ::_exit(98);
    }
    ::waitpid(secondPid, &status, 0);
    std::string err2 = ReadAll(m_root / "err2");
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Lines(err2), 1) << err2;
    EXPECT_NE(
        err2.find(m_data.string() + " is in use by another gamenight (process " + std::to_string(first)),
        std::string::npos)
        << err2;

    // Killed outright, the first leaves no lock behind.
    ::kill(first, SIGKILL);
    Wait(first);
    Result third = RunGame("--frames 10");
    EXPECT_EQ(third.status, 0) << third.err;
}

TEST_F(DataSafetyRunTest, AStoreThatCannotTakeAWriteStopsTheGameWithOneMessage) {
    ASSERT_EQ(RunGame("--frames 2").status, 0);
    fs::path file = m_data / engine::PreferenceStore::FileName;
    // Root writes to read-only files regardless: run the game as an ordinary user then.
    int uid = -1;
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        uid = int(nobody->pw_uid);
        fs::copy_file(GAMENIGHT_BINARY, m_root / "gamenight");
        fs::copy(GAMENIGHT_CONTENT_DIR, m_root / "content", fs::copy_options::recursive);
        ASSERT_EQ(::chown(m_root.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        for (auto& entry : fs::recursive_directory_iterator(m_root))
            ASSERT_EQ(::chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Result r = RunGame("--autoplay --levels 1 --seed 1", uid);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("readonly"), std::string::npos) << r.err;
}

TEST_F(DataSafetyRunTest, AStoreEmptiedToNothingIsKeptAsideWithOneWarning) {
    ASSERT_EQ(RunGame("--autoplay --levels 1 --seed 1").status, 0);
    fs::path file = m_data / engine::PreferenceStore::FileName;
    fs::resize_file(file, 0);
    Result r = RunGame("--frames 2");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(m_data / "prefs.sqlite3.damaged"));
    EXPECT_GT(fs::file_size(file), 0u);
}

// A level number the store should never hold plays level 1, with one warning, instead of a level the
// table has no row for (or an overflow when it is passed).
TEST_F(DataSafetyRunTest, AStoredLevelNumberOutOfRangePlaysLevelOne) {
    for (int stored : {2147483647, -2147483647 - 1, 0, -5}) {
        SCOPED_TRACE(stored);
        fs::remove_all(m_data);
        { engine::PreferenceStore::OpenDir(m_data).SetInt("LevelNum", stored); }
        Result r = RunGame("--autoplay --levels 1 --seed 1 --bot-skill 1");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.rfind("level 1 ", 0), 0u) << r.out;
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("LevelNum"), std::string::npos) << r.err;
    }
}

}  // namespace
