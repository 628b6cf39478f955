// The reward screens with rewarded videos from the ad stand-in: the tripled coin reward, one grant
// however often Get is tapped, an unfinished video granting nothing, and the skin popup's decline
// button timing and grant.
#include <gtest/gtest.h>

#include "RewardVideoFixture.h"
#include "foundation/Game.h"
#include "screens/CoinReward.h"
#include "screens/SkinReward.h"
#include "screens/VideoButton.h"
#include "shop/ShopCars.h"

namespace {

using RewardVideoTest = RewardVideoFixture;

TEST_F(RewardVideoTest, AWatchedVideoTriplesTheCoinsOnceHoweverOftenGetIsTapped) {
    Ads& ads = StartVideos(1, 1);
    ASSERT_TRUE(ads.IsRewardedVideoReady(AdPlacement::Coin));
    auto& reward = Open<CoinReward>("UI/CoinReward");
    auto& get = *reward.GetComponentInChildren<VideoButton>();
    Tap(get);
    EXPECT_TRUE(reward.IsBusy());
    Tap(get);
    Tap(*reward.BtnNoThank);  // ignored while the video plays
    EXPECT_TRUE(reward.IsBusy());
    StepSeconds(8);
    EXPECT_EQ(GGame::Game::User().Coins.Value(), 900);
    EXPECT_FALSE(reward.BtnNoThank->ActiveSelf());
}

TEST_F(RewardVideoTest, AVideoClosedBeforeTheRewardGrantsNothing) {
    StartVideos(1, 0);
    auto& reward = Open<CoinReward>("UI/CoinReward");
    Tap(*reward.GetComponentInChildren<VideoButton>());
    StepSeconds(8);
    EXPECT_EQ(GGame::Game::User().Coins.Value(), 0);
    EXPECT_TRUE(reward.BtnNoThank->ActiveSelf());
    EXPECT_FALSE(reward.TouchMask->ActiveSelf());
    EXPECT_FALSE(reward.IsBusy());
}

TEST_F(RewardVideoTest, TheSkinPopupDeclineComesAtOnceWithoutAVideoElseAfterTwoSeconds) {
    StartVideos(0, 1);
    auto& without = Open<SkinReward>("UI/SkinReward");
    EXPECT_TRUE(without.BtnNoThank->ActiveSelf());
    engine->Destroy(&without.GetGameObject());
    Step();

    platform::AdMediationSdk::Settings().rewarded.fill = 1;
    StepSeconds(6);  // the stand-in retries its load
    ASSERT_TRUE(Ads::Instance->IsRewardedVideoReady(AdPlacement::CarSkin));
    auto& with = Open<SkinReward>("UI/SkinReward");
    EXPECT_FALSE(with.BtnNoThank->ActiveSelf());
    StepSeconds(1.9);
    EXPECT_FALSE(with.BtnNoThank->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(with.BtnNoThank->ActiveSelf());
}

TEST_F(RewardVideoTest, AGrantedSkinIsSelectedAndOwnedADeclinedOneChangesNothing) {
    StartVideos(1, 1);
    auto& decline = Open<SkinReward>("UI/SkinReward");
    decline.m_skinId = 3;
    StepSeconds(2.1);  // the decline button shows after 2 s while a video is ready
    Tap(*decline.BtnNoThank);
    EXPECT_TRUE(decline.TouchMask->ActiveSelf());
    EXPECT_EQ(GGame::Game::User().CarSkin.Value(), 0);

    auto& grant = Open<SkinReward>("UI/SkinReward");
    grant.m_skinId = 3;
    int announced = 0;
    GGame::Game::User().CarSkin.onChanged.Subscribe([&](int v) { announced += v == 3; });
    engine->Destroy(&decline.GetGameObject());
    Tap(*grant.VideoButton);
    StepSeconds(6);
    EXPECT_EQ(GGame::Game::User().CarSkin.Value(), 3);
    EXPECT_GE(announced, 1);
    ShopCars& cars = *ShopCars::Get(engine->GetContent());
    EXPECT_FALSE(cars.IsLock(3));
    EXPECT_EQ(cars.GetCurrent(), 3);
}

}  // namespace
