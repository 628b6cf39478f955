// The whole game as a player meets it: forty-five autoplayed outcomes, most of the way round the level
// table. Every mini-game is played; with the bots taking the videos they are offered, the skin reward
// popup comes up and a skin is won on it; and the coins add up, the skins won by video left out of what
// the shop took.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

class CycleRun {
  protected:
    CycleRun() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->name());
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::temp_directory_path() / ("gamenight_cycle_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    ~CycleRun() { fs::remove_all(dir); }
    fs::path dir;
};

class WholeCycleRunTest : public CycleRun, public ::testing::TestWithParam<int> {};
class WholeCycleVideoRunTest : public CycleRun, public ::testing::Test {};

// Plays the run and checks its outcome lines: one per level played, each naming the row the table
// gives its level; a won level leads to the next, a lost one is played again, or skipped. Gives the
// levels won and the folders played.
struct Played {
    int won = 0;
    std::set<std::string> folders;
};

Played CheckOutcomes(const std::string& out) {
    const nlohmann::json table = ReadJson(fs::path(GAMENIGHT_CONTENT_DIR) / "Table" / "LevelTable_LevelDatas_b.json");
    const auto& rows = table["LevelDatas"];
    Played p;
    static const std::regex kLine(R"(level (\d+) (\w+)/(\w+): (won|lost) after)");
    int outcomes = 0, level = 1;  // level: the one the next line must show
    bool lastLost = false;
    for (std::sregex_iterator it(out.begin(), out.end(), kLine), end; it != end; ++it, ++outcomes) {
        int shown = std::stoi((*it)[1]);
        const auto& row = rows[(shown - 1) % rows.size()];
        EXPECT_TRUE(shown == level || (lastLost && shown == level + 1)) << "outcome " << outcomes + 1;
        EXPECT_EQ((*it)[2].str(), row["Folder"].get<std::string>()) << "level " << shown;
        EXPECT_EQ((*it)[3].str(), row["Name"].get<std::string>()) << "level " << shown;
        p.folders.insert((*it)[2]);
        bool levelWon = (*it)[4] == "won";
        p.won += levelWon;
        level = shown + (levelWon ? 1 : 0);
        lastLost = !levelWon;
    }
    EXPECT_EQ(outcomes, kLevels) << out;
    return p;
}

TEST_P(WholeCycleRunTest, EveryMiniGameIsPlayedAndTheCoinsAddUp) {
    std::string out = RunGame(dir / "data", "--autoplay --levels " + std::to_string(kLevels) + " --seed " +
                                                std::to_string(GetParam()));
    Played played = CheckOutcomes(out);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(played.folders.size(), 20u) << "every mini-game played\n" << out;
#endif
    CoinAccount coins = AccountCoins(dir / "data");
    EXPECT_EQ(coins.stored, coins.Expected(played.won))
        << played.won << " won, " << coins.tripled << " tripled, " << coins.spent << " spent";
}

// Whether a video is ready when the popup opens is up to the ads, so a skin is won in some runs,
// not every one: over the three seeds at least one is, and every run's coins add up.
TEST_F(WholeCycleVideoRunTest, ASkinIsWonOnThePopupAndTheCoinsAddUp) {
    size_t skins = 0;
    for (int seed : {1, 2, 3}) {
        fs::path data = dir / ("data" + std::to_string(seed));
        std::string out = RunGame(data, "--autoplay --watch-ads --levels " + std::to_string(kLevels) + " --seed " +
                                            std::to_string(seed));
        Played played = CheckOutcomes(out);
        CoinAccount coins = AccountCoins(data);
        skins += coins.skinsByVideo.size();
        EXPECT_EQ(coins.stored, coins.Expected(played.won))
            << "seed " << seed << ": " << played.won << " won, " << coins.tripled << " tripled, " << coins.spent
            << " spent";
    }
    EXPECT_GE(skins, 1u) << "no skin was won on the skin popup";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeCycleRunTest, ::testing::Values(1, 2, 3));

}  // namespace
