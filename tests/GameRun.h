#pragma once
// Whole runs of the gamenight executable for the tests that play the real game end to end: a
// headless run on a data folder with its standard output, counting in that output, and the coins
// the shop took as the stored catalogue state shows them.

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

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
