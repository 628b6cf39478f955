/*
 * Loads the profile from the preference store and applies the coin and level rules on top of it. A
 * win passes through two stages: RecordWin raises the level and books the reward as owed, then
 * GrantCoinReward moves coins into the balance and clears the debt. PayOwedCoinReward finishes the
 * second stage if it did not happen.
 */
#include "foundation/User.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/AttrName.h"

User::User()
    : Keys(AttrName::Keys, 0, 0),
      Coins(AttrName::Coins, 0, 0, MaxCoins),
      Points(AttrName::Points, 0, 0),
      SkinRewardToPlayed(AttrName::SkinRewardToPlayed, -1, -1),
      ChestSkinPassed(AttrName::ChestSkinPassed, 100, 0),
      Name(AttrName::UserName, ""),
      PlayCount(AttrName::PlayCount, 0, 0),
      IsNoAds(AttrName::NoAds, false),
      IsNeedTutorials(AttrName::IsNeedTutorials, true),
      VibratorEnable(AttrName::VibratorEnable, true),
      SoundEnable(AttrName::SoundEnable, true),
      Score(AttrName::Score, 0, 0),
      BestScore(AttrName::BestScore, 0, 0),
      LastSkinRewardLevel(AttrName::LastSkinRewardLevel, 0, 0, MaxLevel),
      LevelPlayNew("LevelPlayNew", 0, 0, MaxLevel),
      LevelFailNew("LevelFailNew", 0, 0, MaxLevel),
      CarSkin("CarSkin", 0, 0),
      LevelFirstShowRevive("LevelFirstShowRevive", 0, 0, MaxLevel),
      OwedCoinReward("OwedCoinReward", 0, 0, MaxCoins) {
    // Construction already reads and writes preferences, so a store must be open before the
    // profile is first requested.
    Init();
}

// 10 coins collected give 300 + 3 x 10 = 330; a negative count is treated as 0 and gives 300.
int User::LevelCoinReward(int coinCollected) {
    // Held so that three times the reward (a video's) still fits in MaxCoins.
    constexpr int maxCollected = 1'000'000;
    int collected = coinCollected < 0 ? 0 : coinCollected > maxCollected ? maxCollected : coinCollected;
    return RewardBase + RewardPerCollected * collected;
}

void User::Init() {
    // The batch lasts until the end of the scope, so it needs a named local; a temporary would end
    // at once.
    auto batch = engine::Prefs::Get().BeginBatch();
    Keys.Init();
    Coins.Init();
    Points.Init();
    SkinRewardToPlayed.Init();
    ChestSkinPassed.Init();
    Name.Init();
    PlayCount.Init();
    IsNoAds.Init();
    CarSkin.Init();
    LastSkinRewardLevel.Init();
    Score.Init();
    BestScore.Init();
    IsNeedTutorials.Init();
    VibratorEnable.Init();
    SoundEnable.Init();
    LevelNum(ReadStoredInt(AttrName::LevelNum, 1, 1, MaxLevel));
    LevelPlayNew.Init();
    LevelFailNew.Init();
    LevelFirstShowRevive.Init();
    OwedCoinReward.Init();
}

// Clamped before both assignments, so the member and the store hold the same number.
void User::LevelNum(int value) {
    levelNum = ClampStoredInt(AttrName::LevelNum, value, 1, MaxLevel);
    engine::Prefs::Get().SetInt(AttrName::LevelNum, levelNum);
}

// The sum is made in long long so it cannot overflow an int before clamping. Spending 80 from a
// balance of 50 ends at 0 and is not refused, so callers must check the balance first.
void User::AddCoins(long long n) {
    Coins.Value(ClampStoredInt(Coins.Name, (long long)Coins.Value() + n, 0, MaxCoins));
}

void User::RecordWin(int reward) {
    auto batch = engine::Prefs::Get().BeginBatch();
    LevelNum(LevelNum() + 1);
    OwedCoinReward.Value(
        ClampStoredInt(OwedCoinReward.Name, (long long)OwedCoinReward.Value() + reward, 0, MaxCoins));
}

// Clears the whole debt whatever coins is: a grant of 0 pays nothing and still ends it.
void User::GrantCoinReward(int coins) {
    auto batch = engine::Prefs::Get().BeginBatch();
    if (coins != 0) AddCoins(coins);
    if (OwedCoinReward.Value() != 0) OwedCoinReward.Value(0);
}

int User::PayOwedCoinReward() {
    // Read before the grant, which sets the stored value to 0; a second call therefore returns 0
    // and pays nothing.
    int owed = OwedCoinReward.Value();
    if (owed <= 0) return 0;
    GrantCoinReward(owed);
    engine::Log::Info("paid {} coins a won level had earned before its coin reward screen granted them",
                      owed);
    return owed;
}
