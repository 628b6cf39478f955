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

#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

std::string RunGame(const fs::path& dataDir, const std::string& args) {
    std::string cmd = std::string("'") + GAMENIGHT_BINARY + "' --headless --data-dir '" + dataDir.string() + "' " + args +
                      " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Coins paid for every item the stored state shows unlocked, by the catalogue's prices.
int Spent(const nlohmann::json& stored, const nlohmann::json& catalogue) {
    int spent = 0;
    const auto& items = catalogue["DataList"];
    for (const auto& save : stored["Datas"]) {
        int i = save.value("Index", -1);
        if (i < 0 || i >= int(items.size()) || save.value("Lock", true)) continue;
        if (!items[i].value("WatchVideo", false)) spent += items[i].value("Coin", 0);
    }
    return spent;
}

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
    int spent = Spent(stored, catalogue);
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
