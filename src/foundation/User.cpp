#include "foundation/User.h"

#include "engine/prefs/Prefs.h"
#include "foundation/AttrName.h"

User::User()
    : Keys(AttrName::Keys, 0),
      Coins(AttrName::Coins, 0),
      Points(AttrName::Points, 0),
      SkinRewardToPlayed(AttrName::SkinRewardToPlayed, -1),
      ChestSkinPassed(AttrName::ChestSkinPassed, 100),
      Name(AttrName::UserName, ""),
      PlayCount(AttrName::PlayCount, 0),
      IsNoAds(AttrName::NoAds, false),
      IsNeedTutorials(AttrName::IsNeedTutorials, true),
      VibratorEnable(AttrName::VibratorEnable, true),
      SoundEnable(AttrName::SoundEnable, true),
      Score(AttrName::Score, 0),
      BestScore(AttrName::BestScore, 0),
      LastSkinRewardLevel(AttrName::LastSkinRewardLevel, 0),
      LevelPlayNew("LevelPlayNew", 0),
      LevelFailNew("LevelFailNew", 0),
      CarSkin("CarSkin", 0),
      LevelFirstShowRevive("LevelFirstShowRevive", 0) {
    Init();
}

void User::Init() {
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
    LevelNum(engine::Prefs::Get().GetInt(AttrName::LevelNum, 1));
    LevelPlayNew.Init();
    LevelFailNew.Init();
    LevelFirstShowRevive.Init();
}

void User::LevelNum(int value) {
    levelNum = value;
    engine::Prefs::Get().SetInt(AttrName::LevelNum, value);
}
