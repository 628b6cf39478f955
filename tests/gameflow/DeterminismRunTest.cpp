// A seeded headless run repeats: the same outcome lines and the same analytics records, byte for
// byte, twice over; another seed plays differently. And the run of one fixed seed is the one this
// build was made to play: a hash of its lines and records is kept below, so that a change of
// behaviour between commits is seen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// FNV-1a, 64 bits: small, and the same on every machine.
uint64_t Hash(const std::string& text, uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

TEST(DeterminismRunTest, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    RunResult a = Play("a", 11), b = Play("b", 11), c = Play("c", 12);
    ASSERT_NE(a.lines.find("level 3 "), std::string::npos) << a.lines;
    EXPECT_FALSE(a.analytics.empty());
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.analytics, b.analytics);
    EXPECT_NE(a.analytics, c.analytics);
}

// The outcome lines and analytics records of `--levels 3 --seed 11`. When a commit changes on
// purpose how the game plays or what it records, it updates this value in the same commit (the
// failure message prints the new one) and says why in its message; any other change of it is a fault.
constexpr uint64_t GoldenRunHash = 0x00a0668042381ad8ull;

TEST(DeterminismRunTest, TheFixedSeedPlaysTheRunThisBuildIsMadeFor) {
    RunResult run = Play("golden", 11);
    ASSERT_NE(run.lines.find("level 3 "), std::string::npos) << run.lines;
    uint64_t hash = Hash(run.analytics, Hash(run.lines));
    char shown[32];
    std::snprintf(shown, sizeof shown, "0x%016llxull", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, GoldenRunHash) << "this build plays seed 11 as " << shown << ":\n" << run.lines;
}

}  // namespace
