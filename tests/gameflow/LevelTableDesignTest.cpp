// The level table as the player meets it: red light first, every mini-game within the first twenty
// levels on its easiest template, the harder templates after, never the same game twice in a row
// (the table repeats, so its last row and its first row are neighbours too), never two hard levels in
// a row, and a skin on the way about one level in five. The rules are checked on both real tables and
// shown to catch each kind of slip on a doctored copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "gameflow/LevelTable_LevelDatas.h"
#include "shop/ShopCars.h"

namespace {

using GameTable::LevelData;

// Every mini-game of the game and the world it belongs to.
const std::map<std::string, std::string> kWorldOf = {
    {"RedLight", "contest"},   {"CandyCarving", "contest"}, {"GlassRoad", "contest"},  {"TugOfWar", "contest"},
    {"Marbles", "contest"},    {"Ddakji", "contest"},       {"DodgeBall", "contest"},  {"DollMaze", "contest"},
    {"FingerGuess", "arcade"}, {"SpinLock", "arcade"},      {"XoX", "arcade"},         {"RedHand", "arcade"},
    {"CandyBox", "arcade"},    {"WhacAMole", "arcade"},     {"Kendama", "arcade"},     {"Hopscotch", "arcade"},
    {"GuessTheBox", "arcade"}, {"MoveBox", "arcade"},       {"ObstacleJump", "arcade"}, {"ClimbMaster", "arcade"},
};
constexpr int kMinRows = 40;
constexpr int kIntroRows = 20;  // every mini-game once, easiest template, before any repeat

// The templates a folder has, easiest first: Level_1, Level_2, ... as far as they exist.
std::vector<std::string> TemplatesOf(const engine::Content& content, const std::string& folder) {
    std::vector<std::string> names;
    for (int n = 1; content.Exists("Level/" + folder + "/Level_" + std::to_string(n)); ++n)
        names.push_back("Level_" + std::to_string(n));
    return names;
}

struct Catalogue {
    std::map<std::string, std::vector<std::string>> templates;  // per folder, easiest first
    std::set<int> lockedSkins;                                  // skins a new player does not own
};

// Hard: the folder's hardest template, where it has three or more.
bool IsHard(const Catalogue& c, const LevelData& row) {
    auto it = c.templates.find(row.Folder);
    return it != c.templates.end() && it->second.size() >= 3 && row.Name == it->second.back();
}

// Everything wrong with a table, one line each; empty when it follows the rules.
std::vector<std::string> Problems(const std::vector<LevelData>& rows, const Catalogue& c) {
    std::vector<std::string> out;
    auto at = [](size_t i) { return "level " + std::to_string(i + 1) + ": "; };
    const size_t n = rows.size();
    if (n < kMinRows) out.push_back("only " + std::to_string(n) + " rows");
    if (n == 0) return out;
    if (rows[0].Folder != "RedLight" || rows[0].Name != "Level_1") out.push_back("level 1 is not RedLight/Level_1");
    std::set<std::string> played;
    std::map<int, int> skins;
    for (size_t i = 0; i < n; ++i) {
        const LevelData& row = rows[i];
        const LevelData& next = rows[(i + 1) % n];
        if (row.LevelID != int(i) + 1) out.push_back(at(i) + "LevelID " + std::to_string(row.LevelID));
        auto world = kWorldOf.find(row.Folder);
        auto names = c.templates.find(row.Folder);
        if (world == kWorldOf.end() || names == c.templates.end()) {
            out.push_back(at(i) + "unknown folder " + row.Folder);
            continue;
        }
        if (row.World != world->second) out.push_back(at(i) + row.Folder + " is in the world " + world->second);
        if (std::find(names->second.begin(), names->second.end(), row.Name) == names->second.end())
            out.push_back(at(i) + "no template " + row.Folder + "/" + row.Name);
        if (i < kIntroRows) {
            if (!played.insert(row.Folder).second) out.push_back(at(i) + row.Folder + " again within the first 20");
            if (!names->second.empty() && row.Name != names->second.front())
                out.push_back(at(i) + row.Folder + " is not on its easiest template");
        }
        if (n > 1 && next.Folder == row.Folder) out.push_back(at(i) + row.Folder + " twice in a row");
        if (n > 1 && IsHard(c, row) && IsHard(c, next)) out.push_back(at(i) + "two hard levels in a row");
        if (row.RewardCarSkin != 0) {
            ++skins[row.RewardCarSkin];
            if (i == 0) out.push_back("level 1 offers a skin");
            if (!c.lockedSkins.count(row.RewardCarSkin))
                out.push_back(at(i) + "skin " + std::to_string(row.RewardCarSkin) + " is not one to win");
        }
    }
    for (const auto& [folder, world] : kWorldOf)
        if (!played.count(folder)) out.push_back(folder + " is missing from the first 20 levels");
    for (const auto& [folder, names] : c.templates)
        for (const std::string& name : names)
            if (std::none_of(rows.begin(), rows.end(),
                             [&, &folder = folder](const LevelData& r) { return r.Folder == folder && r.Name == name; }))
                out.push_back(folder + "/" + name + " is never played");
    for (int skin : c.lockedSkins)
        if (!skins.count(skin)) out.push_back("skin " + std::to_string(skin) + " is never offered");
    int offered = 0;
    for (const auto& [skin, count] : skins) offered += count;
    // About one level in five: between one in seven and one in three.
    if (offered * 7 < int(n) || offered * 3 > int(n))
        out.push_back(std::to_string(offered) + " levels of " + std::to_string(n) + " offer a skin");
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

class LevelTableDesignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [folder, world] : kWorldOf) catalogue.templates[folder] = TemplatesOf(e.GetContent(), folder);
        auto* cars = e.GetContent().Load<ShopCars>("Shop/ShopCars");
        ASSERT_NE(cars, nullptr);
        for (int id = 0; id < cars->Count(); ++id) {
            const auto& item = cars->DataList[id];
            if (item.Coin > 0 || item.WatchVideo) catalogue.lockedSkins.insert(id);
        }
        table = e.GetContent().Load<GameTable::LevelTable_LevelDatas>("Table/LevelTable_LevelDatas_b");
        ASSERT_NE(table, nullptr);
    }
    engine::Engine e{GAMENIGHT_CONTENT_DIR};
    Catalogue catalogue;
    GameTable::LevelTable_LevelDatas* table = nullptr;
};

TEST_F(LevelTableDesignTest, BothTablesFollowTheRules) {
    for (const auto& [folder, names] : catalogue.templates) EXPECT_FALSE(names.empty()) << folder << " has no templates";
    EXPECT_FALSE(catalogue.lockedSkins.empty());
    for (const char* path : {"Table/LevelTable_LevelDatas_a", "Table/LevelTable_LevelDatas_b"}) {
        auto* t = e.GetContent().Load<GameTable::LevelTable_LevelDatas>(path);
        ASSERT_NE(t, nullptr) << path;
        EXPECT_EQ(Joined(Problems(t->LevelDatas, catalogue)), "") << path;
    }
}

TEST_F(LevelTableDesignTest, EachKindOfSlipIsCaught) {
    const std::vector<LevelData> good = table->LevelDatas;
    ASSERT_GE(good.size(), size_t(kMinRows));
    ASSERT_EQ(Problems(good, catalogue), std::vector<std::string>{});
    struct Slip {
        const char* what;   // part of the problem line expected
        void (*doctor)(std::vector<LevelData>&);
    };
    const Slip slips[] = {
        {"twice in a row", [](std::vector<LevelData>& t) { t[25] = t[24]; t[25].LevelID = 26; }},
        {"twice in a row",  // the last row and the first are neighbours when the table repeats
         [](std::vector<LevelData>& t) { t.back().Folder = t.front().Folder; t.back().Name = t.front().Name; }},
        {"missing from the first 20", [](std::vector<LevelData>& t) { t[5] = t[2]; }},
        {"not RedLight/Level_1", [](std::vector<LevelData>& t) { std::swap(t[0], t[1]); }},
        {"offers a skin", [](std::vector<LevelData>& t) { t[0].RewardCarSkin = t[4].RewardCarSkin ? t[4].RewardCarSkin : 1; }},
        {"not one to win", [](std::vector<LevelData>& t) { t[7].RewardCarSkin = 99; }},
        {"only 39 rows", [](std::vector<LevelData>& t) { t.resize(39); }},
    };
    for (const Slip& s : slips) {
        std::vector<LevelData> t = good;
        for (size_t i = 0; i < t.size(); ++i) t[i].LevelID = int(i) + 1;
        s.doctor(t);
        for (size_t i = 0; i < t.size(); ++i) t[i].LevelID = int(i) + 1;
        std::string found = Joined(Problems(t, catalogue));
        EXPECT_NE(found.find(s.what), std::string::npos) << "expected \"" << s.what << "\" in:\n" << found;
    }
}

TEST_F(LevelTableDesignTest, TwoHardLevelsInARowAreCaught) {
    std::vector<LevelData> t = table->LevelDatas;
    // Find two neighbouring rows past the introduction to make both hard, with folders that differ.
    size_t i = kIntroRows;
    while (i + 1 < t.size() && (catalogue.templates[t[i].Folder].size() < 3 ||
                                catalogue.templates[t[i + 1].Folder].size() < 3))
        ++i;
    ASSERT_LT(i + 1, t.size());
    t[i].Name = catalogue.templates[t[i].Folder].back();
    t[i + 1].Name = catalogue.templates[t[i + 1].Folder].back();
    EXPECT_NE(Joined(Problems(t, catalogue)).find("two hard levels in a row"), std::string::npos);
}

}  // namespace
