// The gamenight command line as a player meets it: each bad value is answered before the run starts
// with what is allowed, broken content and services files stop with file:line:col and status 2,
// and a window without a display stops instead of playing unseen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the command could not be started or did not exit normally.
struct Outcome {
    int status = -1;
    std::string output;  // standard output and standard error
};

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name and process id keep test processes running side by side apart. A
        // parameterised test's name ends in a slash and its index, so its path is one folder
        // deeper; create_directories makes the levels in between.
        m_dir =
            fs::temp_directory_path() /
            ("gamenight_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "data");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The command goes through a shell, and args and env are inserted unquoted, so callers put
    // quotes around paths themselves. The env argument replaces the default whole: a test that
    // passes its own must repeat SDL_AUDIODRIVER=dummy.
    Outcome Run(const std::string& args, const std::string& env = "SDL_AUDIODRIVER=dummy") const {
        std::string cmd = "env " + env + " '" + GAMENIGHT_BINARY + "' --data-dir '" +
                          (m_dir / "data").string() + "' " + args + " 2>&1";
        Outcome o;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) o.output.append(buf, n);
            // The output is read to its end first; a child with a full pipe would otherwise block
            // and never exit. pclose returns a wait status, from which the exit code has to be
            // taken.
            int rc = pclose(p);
            o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        }
        return o;
    }
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Run starts the game.
    void Write(const fs::path& file, const std::string& text) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    fs::path m_dir;
};

// The text in says need only occur somewhere in the output, so a case can give just the start of a
// longer message.
struct BadOption {
    const char* args;
    const char* says;
};

class BadOptionTest : public CommandLineTest, public ::testing::WithParamInterface<BadOption> {};

TEST_P(BadOptionTest, SaysWhatIsAllowedBeforeTheRunStarts) {
    std::string args = GetParam().args;
    // One frame keeps the run short should the bad value be accepted. A case that tests --frames
    // itself brings its own and gets no second one.
    Outcome o = Run("--headless " + args + (args.find("--frames") == std::string::npos ? " --frames 1" : ""));
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_NE(o.output.find(GetParam().says), std::string::npos) << o.output;
    EXPECT_LT(o.output.size(), 200u) << o.output;  // a few words, not a number of 309 digits
    EXPECT_FALSE(fs::exists(m_dir / "data" / "prefs.sqlite3")) << "the run started";
}

// Several values sit right at a limit: 0 is one below the smallest level count, and 4294967296 is
// one above the largest seed. "540x960x3" starts like a good size and must fail for what follows
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptionTest,
    ::testing::Values(BadOption{"--levels -1", "--levels wants a whole number, 1 or more, not \"-1\""},
                      BadOption{"--levels abc", "--levels wants a whole number, 1 or more, not \"abc\""},
                      BadOption{"--levels 0", "--levels wants a whole number, 1 or more"},
                      BadOption{"--seed 4294967296", "--seed wants a whole number from 0 to 4294967295"},
                      BadOption{"--frames 1.5", "--frames wants a whole number, 0 or more"},
                      BadOption{"--bot-skill 1.5", "--bot-skill wants a number from 0 to 1"},
                      BadOption{"--size 540x960x3", "--size wants WxH in pixels, each from 64 to 8192"},
                      BadOption{"--size 540", "--size wants WxH"},
                      BadOption{"--screenshot x.jpg", "give a file name ending in .png"},
                      BadOption{"--screenshot /nonexistent/dir/x.png",
                                "there is no folder /nonexistent/dir"}));

TEST_F(CommandLineTest, AnUnwritableScreenshotFolderIsReportedBeforeTheFirstFrame) {
    fs::create_directories(m_dir / "locked");
    fs::permissions(m_dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Root may write despite the folder's mode, so the refusal this test waits for would not come.
    if (::access((m_dir / "locked").c_str(), W_OK) == 0)
        GTEST_SKIP() << "running as root: every folder is writable";
    // The high frame count makes a check left to the end of the run show up as a long wait.
    // Without --headless a video driver is needed, and offscreen works without a display.
    Outcome o = Run("--frames 100000 --screenshot '" + (m_dir / "locked" / "shot.png").string() + "'",
                    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_NE(o.output.find("permission denied"), std::string::npos) << o.output;
    fs::permissions(m_dir / "locked", fs::perms::owner_all);
}

TEST_F(CommandLineTest, ANumberBeyondADoubleInContentIsABrokenFile) {
    // A double ends near 1.8e308, so 1e400 doesn't fit. The expected 2:33 is the place where the
    // number itself begins, on the second line of this text.
    Write(m_dir / "content" / "Scenes" / "Main.json",
          "{\"objects\": [\n  {\"name\": \"a\", \"position\": [0, 1e400, 0]}]}");
    Outcome o = Run("--headless --frames 1 --content-dir '" + (m_dir / "content").string() + "'");
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_NE(o.output.find("Scenes/Main.json:2:33: the number 1e400 is beyond the range of a double"),
              std::string::npos)
        << o.output;
}

TEST_F(CommandLineTest, DeepNestingInContentIsABrokenFile) {
    std::string objects = "{\"name\": \"leaf\"}";
    // Each pass wraps the text in one object and one array, so 20000 passes nest about 40000
    // levels deep, far beyond the limit of 256.
    for (int i = 0; i < 20000; ++i) objects = "{\"children\": [" + objects + "]}";
    Write(m_dir / "content" / "Scenes" / "Main.json", "{\"objects\": [" + objects + "]}");
    Outcome o = Run("--headless --frames 1 --content-dir '" + (m_dir / "content").string() + "'");
    // The message shows only the first 500 characters, so that a failure doesn't print a huge
    // output.
    EXPECT_EQ(o.status, 2) << o.output.substr(0, 500);
    // The text has no line break, so the line must be 1; the column is left open.
    EXPECT_NE(o.output.find("Scenes/Main.json:1:"), std::string::npos) << o.output.substr(0, 500);
    EXPECT_NE(o.output.find("nested more than 256 levels deep"), std::string::npos)
        << o.output.substr(0, 500);
}

TEST_F(CommandLineTest, UnknownNamesAndHugeNumbersInTheServicesFileStopTheRun) {
    // Both columns point at the offending value, not at its key: 19 is the opening quote of the
    // fault name, 28 the first digit of 1e400. In "ads/faults/0" the 0 is the index in the list.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"ads":{"faults":["lost_calback"]}})",
         "services.json:1:19: field \"ads/faults/0\": unknown fault \"lost_calback\" (known: load_error, "
         "show_error, "
         "double_callback, lost_callback, foreign_thread, init_error)"},
        {R"({"ads":{"rewarded":{"fill":1e400}}})",
         "services.json:1:28: the number 1e400 is beyond the range of a double"},
    };
    for (const Case& c : cases) {
        Write(m_dir / "services.json", c.text);
        Outcome o = Run("--headless --frames 1 --services '" + (m_dir / "services.json").string() + "'");
        EXPECT_EQ(o.status, 2) << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    }
}

TEST_F(CommandLineTest, WithoutADisplayTheWindowStopsAndSaysHowToRunWithoutOne) {
    fs::create_directories(m_dir / "runtime");  // no display server's socket in it
    // The -u options remove display settings inherited from the desktop running the test. The
    // empty runtime folder is needed too, since a Wayland client without WAYLAND_DISPLAY still
    // looks there for a default socket.
    Outcome o = Run("--frames 30", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" +
                                       (m_dir / "runtime").string() + "' SDL_AUDIODRIVER=dummy");
    // Any failing status will do here; what counts is that the message names both ways to run
    // without a display.
    EXPECT_NE(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("there is no display"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("--headless"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << o.output;
}

}  // namespace
