#pragma once
// Whole runs of the gamenight executable for the tests that play the real game end to end: a
// headless run on a data folder with its standard output, counting in that output, and the coins
// the shop took as the stored catalogue state shows them.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PreferenceStore.h"

// The standard output of `gamenight --headless --data-dir dataDir args`.
inline std::string RunGame(const std::filesystem::path& dataDir, const std::string& args) {
    std::string cmd = std::string("'") + GAMENIGHT_BINARY + "' --headless --data-dir '" + dataDir.string() + "' " +
                      args + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

inline nlohmann::json ReadJson(const std::filesystem::path& p) {
    nlohmann::json j;
    std::ifstream(p) >> j;
    return j;
}

inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Coins paid for the items (and their colours) a catalogue's stored state shows unlocked, by the
// catalogue's prices; items unlocked by videos cost nothing.
inline int CoinsSpent(const nlohmann::json& stored, const nlohmann::json& items) {
    int spent = 0;
    for (const auto& save : stored.value("Datas", nlohmann::json::array())) {
        int i = save.value("Index", -1);
        if (i < 0 || i >= int(items.size())) continue;
        const auto& item = items[i];
        if (!save.value("Lock", true) && !item.value("WatchVideo", false)) spent += item.value("Coin", 0);
        if (item.contains("Colours"))
            spent += CoinsSpent({{"Datas", save.value("SubSaves", nlohmann::json::array())}}, item["Colours"]);
    }
    return spent;
}

// A run's coins, accounted: 300 for each level won, 900 where a video tripled the reward, less what
// the shop took. The tripled rewards and the skins won by video on the skin popup come from the
// run's analytics records; a skin won so cost nothing, whatever its price in the shop.
struct CoinAccount {
    int tripled = 0;
    std::set<int> skinsByVideo;
    int spent = 0;
    int stored = -1;
    int Expected(int won) const { return 300 * (won - tripled) + 900 * tripled - spent; }
};

inline CoinAccount AccountCoins(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    const fs::path content(GAMENIGHT_CONTENT_DIR);
    const nlohmann::json rows = ReadJson(content / "Table" / "LevelTable_LevelDatas_b.json")["LevelDatas"];
    CoinAccount a;
    std::ifstream records(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(records, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("kind", "") != "progression") continue;
        std::string p1 = j.value("p1", "");
        a.tripled += p1 == "mcoin_get";
        if (p1 == "carskin_get" && j.value("score", 0) >= 1)
            a.skinsByVideo.insert(rows[(j.value("score", 0) - 1) % rows.size()].value("RewardCarSkin", 0));
    }
    nlohmann::json cars = ReadJson(content / "Shop" / "ShopCars.json");
    const nlohmann::json controls = ReadJson(content / "Shop" / "ShopControls.json");
    for (int skin : a.skinsByVideo)
        if (skin >= 0 && skin < int(cars["DataList"].size())) cars["DataList"][skin]["WatchVideo"] = true;
    engine::PreferenceStore store((dataDir / "prefs.sqlite3").string());
    a.spent = CoinsSpent(nlohmann::json::parse(store.GetString("ShopCars", "{}")), cars["DataList"]) +
              CoinsSpent(nlohmann::json::parse(store.GetString("ShopControls", "{}")), controls["DataList"]);
    a.stored = store.GetInt("Coins", -1);
    return a;
}
