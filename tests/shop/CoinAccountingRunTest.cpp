// A whole autoplayed run of the real game: coins come in after each won level, the bot spends
// them in the shop, and the stored balance is exactly what came in less what went out; a restart
// on the same data keeps the balance and the chosen outfit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

TEST(CoinAccountingRunTest, CoinsInLessCoinsSpentIsTheStoredBalanceAndARestartKeepsIt) {
    fs::path dir = fs::temp_directory_path() / ("gamenight_coins_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string out = RunGame(dir, "--autoplay --bot-skill 1 --levels 6 --seed 2");
    int won = Count(out, ": won after");
    ASSERT_EQ(Count(out, "level "), 6) << out;
    ASSERT_GE(won, 5) << out;

    nlohmann::json catalogue;
    std::ifstream(fs::path(GAMENIGHT_CONTENT_DIR) / "Shop" / "ShopCars.json") >> catalogue;
    int coins = 0, carSkin = 0;
    nlohmann::json stored;
    {
        engine::PreferenceStore store((dir / "prefs.sqlite3").string());
        coins = store.GetInt("Coins", -1);
        carSkin = store.GetInt("CarSkin", -1);
        stored = nlohmann::json::parse(store.GetString("ShopCars", "{}"));
    }
    // Each won level grants its 300 coins (the bot takes no videos); the bot buys what it can afford.
    int spent = CoinsSpent(stored, catalogue["DataList"]);
    EXPECT_GT(spent, 0) << "at least one bought item";
    EXPECT_EQ(coins, 300 * won - spent);

    RunGame(dir, "--frames 120");
    engine::PreferenceStore store((dir / "prefs.sqlite3").string());
    EXPECT_EQ(store.GetInt("Coins", -1), coins);
    EXPECT_EQ(store.GetInt("CarSkin", -1), carSkin);
    EXPECT_EQ(nlohmann::json::parse(store.GetString("ShopCars", "{}")), stored);
    fs::remove_all(dir);
}

}  // namespace
