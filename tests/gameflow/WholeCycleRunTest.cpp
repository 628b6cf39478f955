// The whole game as a player meets it: forty-five autoplayed levels, once round the level table and
// past its end, with the bots taking the videos they are offered. Every mini-game is played, the skin
// reward popup comes up and a skin is won on it, the coins add up with the skins won by video left out of
// what the shop took, and the memory stays flat: the peak resident set after forty-five levels is
// within a tenth of that after five.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "GameRun.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// A frame costs some twenty times as much under the sanitizers: the first round of the table only.
constexpr int kLevels = 20;
#else
constexpr int kLevels = 45;
#endif

nlohmann::json ReadJson(const fs::path& p) {
    nlohmann::json j;
    std::ifstream(p) >> j;
    return j;
}

double PeakRssMb(const std::string& out) {
    std::smatch m;
    static const std::regex kPeak(R"("peak_rss_mb":([0-9.]+))");
    return std::regex_search(out, m, kPeak) ? std::stod(m[1]) : -1;
}

class WholeCycleRunTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gamenight_cycle_" + std::to_string(GetParam()) + "_" +
                                           std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(WholeCycleRunTest, EveryMiniGameIsPlayedASkinIsOfferedAndTheCoinsAddUp) {
    const int seed = GetParam();
    std::string out = RunGame(dir / "data", "--autoplay --watch-ads --stats --levels " + std::to_string(kLevels) +
                                                " --seed " + std::to_string(seed));
    const nlohmann::json table = ReadJson(fs::path(GAMENIGHT_CONTENT_DIR) / "Table" / "LevelTable_LevelDatas_b.json");
    const auto& rows = table["LevelDatas"];

    // One outcome line per level, each naming the row the table gives that level.
    std::set<std::string> folders, expected;
    static const std::regex kLine(R"(level (\d+) (\w+)/(\w+): (won|lost) after)");
    int levels = 0, won = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), kLine), end; it != end; ++it) {
        int level = std::stoi((*it)[1]);
        const auto& row = rows[(level - 1) % rows.size()];
        EXPECT_EQ(level, ++levels);
        EXPECT_EQ((*it)[2].str(), row["Folder"].get<std::string>()) << "level " << level;
        EXPECT_EQ((*it)[3].str(), row["Name"].get<std::string>()) << "level " << level;
        folders.insert((*it)[2]);
        won += (*it)[4] == "won";
    }
    ASSERT_EQ(levels, kLevels) << out;
    for (int i = 0; i < std::min<int>(kLevels, rows.size()); ++i) expected.insert(rows[i]["Folder"].get<std::string>());
    EXPECT_EQ(folders, expected);

    CoinAccount coins = AccountCoins(dir / "data");
    EXPECT_GE(coins.skinsByVideo.size(), 1u) << "no skin was won on the skin popup";
    EXPECT_EQ(coins.stored, coins.Expected(won))
        << won << " won, " << coins.tripled << " tripled, " << coins.spent << " spent";

#if !defined(__SANITIZE_ADDRESS__)
    std::string five = RunGame(dir / "five", "--autoplay --watch-ads --stats --levels 5 --seed " + std::to_string(seed));
    double after45 = PeakRssMb(out), after5 = PeakRssMb(five);
    ASSERT_GT(after5, 0) << five;
    EXPECT_LE(after45, after5 * 1.1) << "peak resident set " << after5 << " MiB after 5 levels, " << after45
                                     << " MiB after " << kLevels;
#endif
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeCycleRunTest, ::testing::Values(1, 2, 3));

}  // namespace
