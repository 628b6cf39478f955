#pragma once
// The player profile: every value of the player that survives a restart (coins, level number, sound
// and vibration switches, selected skin, best score, the guards of first-time analytics events), each
// written through to the preference store the moment it changes. Reached through GGame::Game::User();
// only the Singleton holder constructs it.

#include "foundation/AttrValue.h"
#include "foundation/Singleton.h"

class User {
  public:
    // Loads every value from the store in a fixed order, writing each back; safe to call again.
    void Init();

    // The level the player is on, counted from 1; written at once, with no change notification.
    int LevelNum() const { return levelNum; }
    void LevelNum(int value);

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
    // Level starts since the app started; never stored.
    int CurrentPlayCount = 0;

  private:
    friend class GGame::Singleton<User>;
    User();

    int levelNum = 0;
};
