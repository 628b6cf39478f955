// A seeded headless run repeats: the same outcome lines and the same analytics records, byte for
// byte, twice over; another seed plays differently.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    std::string lines;
    std::string analytics;
};

RunResult Play(const std::string& name, int seed) {
    fs::path dir = fs::temp_directory_path() / ("gamenight_det_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string cmd = std::string("'") + GAMENIGHT_BINARY + "' --headless --autoplay --levels 3 --seed " +
                      std::to_string(seed) + " --data-dir '" + dir.string() + "' 2>/dev/null";
    RunResult r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) r.lines += buf;
        pclose(p);
    }
    std::ostringstream ss;
    ss << std::ifstream(dir / "analytics.jsonl").rdbuf();
    r.analytics = ss.str();
    fs::remove_all(dir);
    return r;
}

TEST(DeterminismRunTest, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    RunResult a = Play("a", 11), b = Play("b", 11), c = Play("c", 12);
    ASSERT_NE(a.lines.find("level 3 "), std::string::npos) << a.lines;
    EXPECT_FALSE(a.analytics.empty());
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.analytics, b.analytics);
    EXPECT_NE(a.analytics, c.analytics);
}

}  // namespace
