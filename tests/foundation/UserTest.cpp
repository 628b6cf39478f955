/*
 * Checks that the player's profile loads, corrects and saves itself through a real preference
 * store in a scratch folder. A test may first write raw values into the store and then ask Game
 * for the User, which loads its fields; values written later are not seen until Init runs again.
 * Changes made through the User are read back from the store, and Restart drops the services and
 * reopens the same file to show what survives. The remaining tests cover damaged values, the tops
 * of the ranges, and coins that are owed between a win and its payment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "foundation/Game.h"
#include "foundation/User.h"

using GGame::Game;

namespace {

class UserTest : public ProfileFixture {};

}  // namespace

// Asking for the User on an empty store must both fill the fields and write the defaults out, so
// the fields and the stored keys are checked separately.
TEST_F(UserTest, CleanDeviceGetsEveryDefaultInMemoryAndInTheStore) {
    User& user = Game::User();
    EXPECT_EQ(user.LevelNum(), 1);
    EXPECT_EQ(user.Coins.Value(), 0);
    EXPECT_TRUE(user.SoundEnable.Value());
    EXPECT_TRUE(user.VibratorEnable.Value());
    EXPECT_EQ(user.CarSkin.Value(), 0);
    EXPECT_EQ(user.BestScore.Value(), 0);
    EXPECT_EQ(user.Name.m_value, "");
    EXPECT_EQ(user.CurrentPlayCount, 0);

    struct Stored {
        const char* key;
        int value;
    };
    // Switches are kept as ints, so the sound that reads true in memory is stored as 1. Not all
    // defaults are 0, and a changed default has to be changed here too.
    const Stored ints[] = {
        {"Keys", 0},
        {"Coins", 0},
        {"Points", 0},
        {"SkinRewardToPlayed", -1},
        {"ChestSkinPassed", 100},
        {"PlayCount", 0},
        {"NoAds", 0},
        {"IsNeedTutorials", 1},
        {"VibratorEnable", 1},
        {"SoundEnable", 1},
        {"Score", 0},
        {"BestScore", 0},
        {"LastSkinRewardLevel", 0},
        {"LevelPlayNew", 0},
        {"LevelFailNew", 0},
        {"CarSkin", 0},
        {"LevelFirstShowRevive", 0},
        {"LevelNum", 1},
    };
    for (const Stored& s : ints) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(Store().HasKey(s.key));
        // The fallback of -999 matches no expected value, so a missing key cannot pass as a stored
        // default, not even where the default is -1.
        EXPECT_EQ(Store().GetInt(s.key, -999), s.value);
    }
    EXPECT_TRUE(Store().HasKey("UserName"));
    EXPECT_EQ(Store().GetString("UserName", "<missing>"), "");
}

TEST_F(UserTest, StoredLevelNumLoadsAndPassingALevelStoresTheNextAtOnce) {
    // Must come before Game::User(), because the level is read when the User is loaded.
    Store().SetInt("LevelNum", 7);
    User& user = Game::User();
    EXPECT_EQ(user.LevelNum(), 7);
    // LevelNum without an argument reads and with one writes; the write reaches the store without
    // a separate save call.
    user.LevelNum(user.LevelNum() + 1);
    EXPECT_EQ(user.LevelNum(), 8);
    EXPECT_EQ(Store().GetInt("LevelNum", 0), 8);
}

TEST_F(UserTest, ARestartKeepsTheStoredValuesAndZeroesThePlayCountOfTheRun) {
    {
        // Kept in a block of its own because Restart makes the root forget its services, after
        // which this reference must not be used.
        User& user = Game::User();
        user.Coins.Value(50);
        user.SoundEnable.Value(false);
        user.Name.Value("Ann");
        user.LevelNum(4);
        // A plain counter for the current run, not a stored value, so it is the one thing here
        // that a restart sets back to 0.
        user.CurrentPlayCount = 3;
    }
    Restart();
    User& user = Game::User();
    EXPECT_EQ(user.Coins.Value(), 50);
    EXPECT_FALSE(user.SoundEnable.Value());
    EXPECT_EQ(user.Name.m_value, "Ann");
    EXPECT_EQ(user.LevelNum(), 4);
    EXPECT_EQ(user.CurrentPlayCount, 0);
}

TEST_F(UserTest, InitAgainReloadsEachValueAndNotifiesItsListeners) {
    User& user = Game::User();
    user.Coins.Value(20);
    int coinsSeen = -1;
    int calls = 0;
    // Subscribed after the coins were set to 20, so the single call counted below comes from Init.
    // It comes although the value is the same as before: a reload notifies even without a change.
    user.Coins.onChanged.Subscribe([&](int v) {
        coinsSeen = v;
        ++calls;
    });
    // Written straight to the store, behind the User's back, so the level of 9 can reach it
    // through Init alone.
    Store().SetInt("LevelNum", 9);
    user.Init();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coinsSeen, 20);
    EXPECT_EQ(user.LevelNum(), 9);
}

namespace {

// One damaged value: the key, what the store holds before loading and what it must hold
// afterwards.
struct StoredRangeCase {
    const char* key;
    int stored;
    int expected;
};

// The profile fixture gives each case an empty store of its own, so a warning can come from the
// one damaged key alone.
class UserStoredRangeTest : public ProfileFixture, public ::testing::WithParamInterface<StoredRangeCase> {};

}  // namespace

// A stored value outside its range (a damaged or edited store) is replaced by its default, with one
// warning naming it, and the default is what the store holds afterwards.
TEST_P(UserStoredRangeTest, OutOfRangeValuesLoadAsTheirDefaultWithOneWarning) {
    const StoredRangeCase& c = GetParam();
    Store().SetInt(c.key, c.stored);
    std::vector<std::string> warnings;
    // Listens before the User is loaded, since the warning comes during loading. The handler holds
    // a reference to the local list, so it is removed before the first ASSERT, which could
    // otherwise leave the test with the listener still attached.
    int handle = engine::Log::AddListener([&](spdlog::level::level_enum level, const std::string& text) {
        if (level == spdlog::level::warn) warnings.push_back(text);
    });
    User& user = Game::User();
    engine::Log::RemoveListener(handle);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
    // This check covers all the cases; the two lines after it also look at the value in memory for
    // the fields compared by name.
    EXPECT_EQ(Store().GetInt(c.key, -99), c.expected);
    if (std::string(c.key) == "LevelNum") EXPECT_EQ(user.LevelNum(), c.expected);
    if (std::string(c.key) == "Coins") EXPECT_EQ(user.Coins.Value(), c.expected);
}

// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
// minus is applied. Values just below a range are listed beside the extremes.
INSTANTIATE_TEST_SUITE_P(
    Values, UserStoredRangeTest,
    ::testing::Values(StoredRangeCase{"LevelNum", 2147483647, 1},
                      StoredRangeCase{"LevelNum", -2147483647 - 1, 1}, StoredRangeCase{"LevelNum", 0, 1},
                      StoredRangeCase{"LevelNum", -5, 1}, StoredRangeCase{"Coins", -5, 0},
                      StoredRangeCase{"Coins", 2147483647, 0}, StoredRangeCase{"OwedCoinReward", -300, 0},
                      StoredRangeCase{"LevelPlayNew", -2147483647 - 1, 0},
                      StoredRangeCase{"CarSkin", -1, 0}));

// At the top of their ranges the level number and the coins stop; nothing wraps round.
TEST_F(UserTest, LevelsAndCoinsAtTheirTopsStayThere) {
    Store().SetInt("LevelNum", User::MaxLevel);
    Store().SetInt("Coins", User::MaxCoins - 100);
    User& user = Game::User();
    // Recorded at the top level already, so the level number has to stay where it is. The largest
    // int as a level also checks that the reward is worked out without wrapping.
    user.RecordWin(User::LevelCoinReward(2147483647));
    EXPECT_EQ(user.LevelNum(), User::MaxLevel);
    // Just 100 coins of room are left, so the grant is cut off at MaxCoins.
    user.GrantCoinReward(3 * User::LevelCoinReward(2147483647));
    EXPECT_EQ(user.Coins.Value(), User::MaxCoins);
    // The LL makes the product 64 bits wide, so doubling MaxCoins cannot overflow. Taking away
    // more than there is stops at 0.
    user.AddCoins(-2LL * User::MaxCoins);
    EXPECT_EQ(user.Coins.Value(), 0);
    EXPECT_EQ(Store().GetInt("LevelNum", 0), User::MaxLevel);
}

// A win is stored with the coins it earned, owed until the coin reward screen grants them; a reward
// still owed at the next start is paid then.
TEST_F(UserTest, AWinsRewardIsOwedUntilGrantedAndSurvivesARestart) {
    User& user = Game::User();
    user.RecordWin(300);
    EXPECT_EQ(Store().GetInt("LevelNum", 0), 2);
    EXPECT_EQ(Store().GetInt("OwedCoinReward", 0), 300);
    Restart();
    User& again = Game::User();
    EXPECT_EQ(again.OwedCoinReward.Value(), 300);
    // Paying returns the amount, adds it to the coins and clears the debt. The second call below
    // returns 0, so a reward cannot be paid twice.
    EXPECT_EQ(again.PayOwedCoinReward(), 300);
    EXPECT_EQ(Store().GetInt("Coins", 0), 300);
    EXPECT_EQ(Store().GetInt("OwedCoinReward", -1), 0);
    EXPECT_EQ(again.PayOwedCoinReward(), 0);
    again.RecordWin(300);
    // The grant settles the 300 owed instead of being added to it: 300 coins from before plus 900
    // make 1200, not 1500.
    again.GrantCoinReward(900);  // the video's three times
    EXPECT_EQ(Store().GetInt("Coins", 0), 1200);
    EXPECT_EQ(Store().GetInt("OwedCoinReward", -1), 0);
}
