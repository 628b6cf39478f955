#pragma once
// The player profile: every value of the player that survives a restart (coins, level number, sound
// and vibration switches, selected skin, best score, the guards of first-time analytics events), each
// written through to the preference store the moment it changes. Reached through GGame::Game::User();
// only the Singleton holder constructs it.

#include "foundation/AttrValue.h"
#include "foundation/Singleton.h"

class User {
  public:
    // Far beyond any real player, and small enough that the sums the game makes stay in an int.
    static constexpr int MaxLevel = 1'000'000'000;
    static constexpr int MaxCoins = 1'000'000'000;
    // The coin reward of a won level: 300 plus three for every coin collected in it.
    static constexpr int RewardBase = 300;
    static constexpr int RewardPerCollected = 3;
    static int LevelCoinReward(int coinCollected);

    // Loads every value from the store in a fixed order, writing each back (all in one transaction);
    // safe to call again.
    void Init();

    // The level the player is on, counted from 1 (held within 1 to MaxLevel); written at once, with
    // no change notification.
    int LevelNum() const { return levelNum; }
    void LevelNum(int value);

    // Adds n coins (a negative n spends them), held within 0 to MaxCoins.
    void AddCoins(long long n);
    // A won level: the next level number and the level's coin reward, owed until the coin reward
    // screen grants it, stored in one transaction.
    void RecordWin(int reward);
    // The coin reward screen's grant: the coins and the end of what was owed, in one transaction.
    void GrantCoinReward(int coins);
    // Pays a reward still owed (the run ended, or the level was left, before the coin reward screen
    // granted it); returns the coins paid.
    int PayOwedCoinReward();

    IntAttrValue Keys;
    IntAttrValue Coins;
    IntAttrValue Points;
    IntAttrValue SkinRewardToPlayed;
    IntAttrValue ChestSkinPassed;
    StringAttrValue Name;
    IntAttrValue PlayCount;
    BoolAttrValue IsNoAds;
    BoolAttrValue IsNeedTutorials;
    BoolAttrValue VibratorEnable;
    BoolAttrValue SoundEnable;
    IntAttrValue Score;
    IntAttrValue BestScore;
    IntAttrValue LastSkinRewardLevel;
    IntAttrValue LevelPlayNew;
    IntAttrValue LevelFailNew;
    IntAttrValue CarSkin;
    IntAttrValue LevelFirstShowRevive;
    // Coins a won level earned that the coin reward screen has not granted yet.
    IntAttrValue OwedCoinReward;
    // Level starts since the app started; never stored.
    int CurrentPlayCount = 0;

  private:
    friend class GGame::Singleton<User>;
    User();

    int levelNum = 0;
};
