// Whole autoplayed runs of the real game never stall: thirty levels with the bots taking every video
// offered, with the ads as they are, under each fault the ad stand-in knows and with no fill, each
// end within a bounded number of frames with thirty outcome lines (six under the sanitizers, where
// a frame costs twenty times as much). The stored coins are what the coin rewards granted (300 for
// a declined video, three times that for a watched one) less what the shop took.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a frame costs some twenty times as much: fewer levels keep the run short,
// and every ad path is still walked many times.
constexpr int kLevels = 6;
#else
constexpr int kLevels = 30;
#endif
// Far more than the levels need (about 3 700 frames a level with every video watched), far less
// than a run that stalls would take.
constexpr int kFrameBound = kLevels * 10000;

struct RunCase {
    const char* name;
    const char* ads;  // the services file's "ads" section
    int seed;
};

class WholeRunTest : public ::testing::TestWithParam<RunCase> {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("gamenight_whole_" + std::string(GetParam().name) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Run(const std::string& args) { return RunGame(dir / "data", args); }

    fs::path dir;
};

TEST_P(WholeRunTest, ThirtyLevelsWithVideosEndWithinBoundedFramesAndTheCoinsAddUp) {
    const RunCase& c = GetParam();
    fs::path services = dir / "services.json";
    std::ofstream(services) << R"({"ads": )" << c.ads << "}";
    std::string out = Run("--autoplay --watch-ads --levels " + std::to_string(kLevels) + " --frames " +
                          std::to_string(kFrameBound) + " --seed " + std::to_string(c.seed) +
                          " --services '" + services.string() + "'");
    ASSERT_EQ(Count(out, "\nlevel ") + (out.rfind("level ", 0) == 0 ? 1 : 0), kLevels) << out;
    const int won = Count(out, ": won after");

    CoinAccount coins = AccountCoins(dir / "data");
    EXPECT_LE(coins.tripled, won);
    EXPECT_EQ(coins.stored, coins.Expected(won))
        << won << " won, " << coins.tripled << " tripled, " << coins.spent << " spent\n"
        << out;
}

INSTANTIATE_TEST_SUITE_P(
    AdsAndFaults, WholeRunTest,
    ::testing::Values(
        RunCase{"AsTheyAre", "{}", 1},
        RunCase{"NoFill", R"({"banner": {"fill": 0}, "interstitial": {"fill": 0}, "rewarded": {"fill": 0}})",
                2},
        RunCase{"LoadError", R"({"faults": ["load_error"]})", 3},
        RunCase{"ShowError", R"({"faults": ["show_error"]})", 4},
        RunCase{"DoubleCallback", R"({"faults": ["double_callback"]})", 5},
        RunCase{"LostCallback", R"({"faults": ["lost_callback"]})", 6},
        RunCase{"ForeignThread", R"({"faults": ["foreign_thread"]})", 7},
        RunCase{"InitError", R"({"faults": ["init_error"]})", 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
