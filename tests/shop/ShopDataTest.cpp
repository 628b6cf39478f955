// The catalogues' stored state: the JSON text and its round trip, start-up from a stored record, and
// a damaged text that is replaced by a fresh state without touching the rest of the profile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/core/Log.h"
#include "shop/ShopCars.h"
#include "shop/ShopControls.h"

namespace {

// Tests write the catalogue and any stored record first and call Cars() after that, so that
// start-up sees both.
class ShopDataTest : public ShopFixture {
  protected:
    // Three cars; the last one has three colours, the second costs 500.
    void WriteCars() {
        // B lists no colours and no lock. C's third colour has a price of 200 and a watched count
        // of 1, values that differ from 0 so that a test can tell content values from defaults.
        WriteContent("Shop/ShopCars", R"({"type": "ShopCars", "DataList": [
            {"Name": "A", "Colours": [{"Mat1": "#ff0000"}]},
            {"Name": "B", "Coin": 500},
            {"Name": "C", "Colours": [{"Lock": false}, {"Coin": 100}, {"Coin": 200, "VideoWatched": 1}]}]})");
    }
    ShopCars& Cars() { return *ShopCars::Get(engine->GetContent()); }
};

TEST_F(ShopDataTest, TheStoredTextRoundTripsWithTheColoursAsSubRecords) {
    ShopData::SaveData save;
    save.Datas.push_back({0, true, false, 0, {}});
    // The second record holds two sub-records, and the second of these is the one compared as JSON
    // below. Its own empty sub-list has to be written as an empty array, not left out.
    save.Datas.push_back({1, false, true, 2, {{0, false, false, 0, {}}, {1, true, true, 1, {}}}});
    std::string text = ShopData::ToJson(save);
    auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["Datas"][1]["SubSaves"][1], nlohmann::json({{"Index", 1},
                                                              {"Used", true},
                                                              {"Lock", true},
                                                              {"VideoWatched", 1},
                                                              {"SubSaves", nlohmann::json::array()}}));
    // The whole list is compared after parsing, so a field lost in either direction fails here
    // even if the single JSON check above passes.
    EXPECT_EQ(ShopData::Parse(text, "ShopCars").Datas, save.Datas);
}

TEST_F(ShopDataTest, AFirstStartUnlocksTheFirstItemMakesItCurrentAndStoresTheState) {
    WriteCars();
    ShopCars& cars = Cars();
    EXPECT_FALSE(cars.IsLock(0));
    EXPECT_TRUE(cars.IsLock(1));
    EXPECT_TRUE(cars.IsLock(3));  // outside the list
    EXPECT_TRUE(cars.DataList[0].Used);
    EXPECT_EQ(GGame::Game::User().CarSkin.Value(), 0);
    // The test never asks for a save, so this text was written by start-up itself: three item
    // records, with one sub-record for each of C's three colours.
    auto doc = nlohmann::json::parse(Stored("ShopCars"));
    ASSERT_EQ(doc["Datas"].size(), 3u);
    EXPECT_EQ(doc["Datas"][2]["SubSaves"].size(), 3u);
    EXPECT_EQ(doc["Datas"][2]["Index"], 2);
}

TEST_F(ShopDataTest, AStoredRecordWithFewerColoursLeavesTheRestAtTheirContentValues) {
    WriteCars();
    // These records carry no Index and are matched by position. Items 1 and 2 are both marked
    // used, which makes item 2 current. Item 2 has sub-records for two of its three colours, so
    // colour 1 becomes the current one with a count of 4, and colour 2 keeps what the catalogue
    // gives it.
    Store("ShopCars", R"({"Datas": [{"Used": false, "Lock": false}, {"Used": true, "Lock": false},
        {"Used": true, "Lock": false, "SubSaves": [{"Used": false, "Lock": false}, {"Used": true, "Lock": false, "VideoWatched": 4}]}]})");
    ShopCars& cars = Cars();
    EXPECT_EQ(cars.GetCurrent(), 2);  // the last used item wins
    EXPECT_EQ(GGame::Game::User().CarSkin.Value(), 2);
    const auto& colours = cars.DataList[2].Colours;
    EXPECT_FALSE(colours[1].Lock);
    EXPECT_EQ(colours[1].VideoWatched, 4);
    EXPECT_EQ(cars.DataList[2].GetCurrentColour(), 1);
    // The catalogue gives no lock for this colour, so locked is the default; colour 0 is open in
    // the content only because it says so.
    EXPECT_TRUE(colours[2].Lock);
    EXPECT_EQ(colours[2].VideoWatched, 1);
    EXPECT_EQ(colours[2].Coin, 200);
}

// Deriving from ShopDataTest brings in the three-car catalogue; the parameter is the raw text put
// in place of the stored record.
class DamagedShopText : public ShopDataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedShopText, IsReplacedByAFreshStateAndNothingElseIsLost) {
    WriteCars();
    // The balance is given a value other than 0 so that a reset of the whole profile would be
    // noticed; it is read back below straight from the preferences.
    GGame::Game::User().Coins.Value(1234);
    Store("ShopCars", GetParam());
    ShopCars& cars = Cars();
    EXPECT_FALSE(cars.IsLock(0));
    EXPECT_TRUE(cars.IsLock(1));
    EXPECT_EQ(cars.GetCurrent(), 0);
    EXPECT_EQ(engine::Prefs::Get().GetInt("Coins", 0), 1234);
    // The fresh state is what is stored now.
    EXPECT_EQ(nlohmann::json::parse(Stored("ShopCars"))["Datas"].size(), 3u);
}

// The texts break at different depths: JSON that is cut off, an array at the top, a number for
// Datas, a string for a flag, a number for SubSaves, and two raw bytes that are not JSON at all.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedShopText,
                         ::testing::Values("{\"Datas\": [", "[1, 2]", "{\"Datas\": 5}",
                                           "{\"Datas\": [{\"Used\": \"yes\"}]}",
                                           "{\"Datas\": [{\"SubSaves\": 3}]}", "\xff\xfe"));

// Counts beyond an int or below 0 come only from a damaged record: each is replaced by its default
// with one warning, the rest of the record kept.
TEST_F(ShopDataTest, StoredCountsOutOfRangeAreReplacedByTheirDefaults) {
    WriteCars();
    // 4294967296 is 2 to the power of 32, so cutting it down to a 32-bit int would also give 0,
    // the same as the default. Only the warning count below tells a checked replacement from a
    // silent wrap.
    Store("ShopCars", R"({"Datas": [{"Index": 0}, {"Index": 1, "Lock": false, "VideoWatched": 4294967296},
                                   {"Index": 2, "VideoWatched": -3}]})");
    std::vector<std::string> warnings;
    // The listener captures a local vector by reference, so it must be removed before the test
    // ends. It surrounds only the Cars() call, which keeps warnings from other steps out of the
    // count.
    int handle = engine::Log::AddListener([&](spdlog::level::level_enum level, const std::string& text) {
        if (level == spdlog::level::warn) warnings.push_back(text);
    });
    ShopCars& cars = Cars();
    engine::Log::RemoveListener(handle);
    // One warning comes from item 1 and one from item 2; the fields that the records simply leave
    // out cause none.
    EXPECT_EQ(warnings.size(), 2u);
    // Item 1 stays unlocked as stored, which shows that a bad count does not discard the rest of
    // its record.
    EXPECT_FALSE(cars.IsLock(1));
    EXPECT_EQ(cars.DataList[1].VideoWatched, 0);
    EXPECT_EQ(cars.DataList[2].VideoWatched, 0);
}

TEST_F(ShopDataTest, AnEmptyTextOrOneWithoutDatasGivesAnEmptyState) {
    // Empty text, an object without Datas and a JSON null all count as nothing stored yet, and
    // Parse returns an empty list for each.
    EXPECT_TRUE(ShopData::Parse("", "ShopCars").Datas.empty());
    EXPECT_TRUE(ShopData::Parse("{}", "ShopCars").Datas.empty());
    EXPECT_TRUE(ShopData::Parse("null", "ShopCars").Datas.empty());
}

TEST_F(ShopDataTest, TheGameContentCataloguesLoadAndStartWithTheirFirstItemOwned) {
    ShopCars* cars = ShopCars::Get(engine->GetContent());
    ShopControls* controls = ShopControls::Get(engine->GetContent());
    // This has to be an ASSERT, because both pointers are dereferenced below.
    ASSERT_TRUE(cars && controls);
    EXPECT_GE(cars->Count(), 7);
    for (int i = 0; i < cars->Count(); ++i) {
        EXPECT_NE(cars->GetCarPrefab(engine->GetContent(), i), nullptr) << cars->DataList[size_t(i)].Name;
        EXPECT_FALSE(cars->DataList[size_t(i)].Colours.empty());
    }
    EXPECT_FALSE(cars->IsLock(0));
    EXPECT_NE(controls->GetCurrentData(), nullptr);
}

}  // namespace
