#include <gtest/gtest.h>

#include <string>

#include "ProfileFixture.h"
#include "foundation/Game.h"
#include "foundation/User.h"

using GGame::Game;

namespace {

class UserTest : public ProfileFixture {};

}  // namespace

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
        EXPECT_EQ(Store().GetInt(s.key, -999), s.value);
    }
    EXPECT_TRUE(Store().HasKey("UserName"));
    EXPECT_EQ(Store().GetString("UserName", "<missing>"), "");
}

TEST_F(UserTest, StoredLevelNumLoadsAndPassingALevelStoresTheNextAtOnce) {
    Store().SetInt("LevelNum", 7);
    User& user = Game::User();
    EXPECT_EQ(user.LevelNum(), 7);
    user.LevelNum(user.LevelNum() + 1);
    EXPECT_EQ(user.LevelNum(), 8);
    EXPECT_EQ(Store().GetInt("LevelNum", 0), 8);
}

TEST_F(UserTest, ARestartKeepsTheStoredValuesAndZeroesThePlayCountOfTheRun) {
    {
        User& user = Game::User();
        user.Coins.Value(50);
        user.SoundEnable.Value(false);
        user.Name.Value("Ann");
        user.LevelNum(4);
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
    user.Coins.onChanged.Subscribe([&](int v) {
        coinsSeen = v;
        ++calls;
    });
    Store().SetInt("LevelNum", 9);
    user.Init();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coinsSeen, 20);
    EXPECT_EQ(user.LevelNum(), 9);
}
