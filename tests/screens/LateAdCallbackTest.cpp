// A rewarded video that ends after the screen that asked for it has gone: its callback still comes,
// once, and does nothing to a screen that is no longer there (no grant, no restart, no crash).
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "screens/CoinReward.h"
#include "screens/ReviveScreen.h"

namespace {

class LateAdCallbackTest : public ScreensFixture {
  protected:
    // The video was watched to the reward and its result handed to the callback.
    int Delivered() const { return CountAdLogged("AdTask:OnFinished(TopOn, True, True)"); }
};

TEST_F(LateAdCallbackTest, ARetryVideoEndingAfterTheReviveScreenClosedRestartsNothing) {
    SetAds(1, 1, /*videoSeconds=*/3);
    GamePlay& game = StartGame(5);
    game.GameFail();
    StepSeconds(0.4);
    ReviveScreen* screen = Live<ReviveScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap(screen->GetGameObject(), "OnClickRetry"));
    const int resets = game.ResetCount;
    engine->Destroy(&screen->GetGameObject());
    StepSeconds(5);
    EXPECT_EQ(Delivered(), 1);
    EXPECT_EQ(Live<ReviveScreen>(), nullptr);
    EXPECT_EQ(game.ResetCount, resets);
    EXPECT_NE(game.GameState, GameState::Gaming) << "no retry restarted the level";
    EXPECT_EQ(Profile().LevelNum(), 5);
}

TEST_F(LateAdCallbackTest, AnInterstitialEndingAfterTheCoinRewardSceneWasUnloadedMovesNothingOn) {
    SetAds();
    GamePlay& game = StartGame(2);
    game.ShowCoinReward();
    Step(2);
    CoinReward* reward = engine->FindObjectOfType<CoinReward>();
    ASSERT_NE(reward, nullptr);
    // Declined: the coins fly in, then an interstitial plays before the next level.
    ASSERT_TRUE(Tap(reward->GetGameObject(), "OnClickNoThank"));
    for (int i = 0; i < 600 && CountAdLogged("TopOnInterstitial:Show") == 0; ++i) Step();
    ASSERT_EQ(CountAdLogged("TopOnInterstitial:Show"), 1);
    engine->UnloadScene("CoinReward");
    StepSeconds(3);
    EXPECT_EQ(CountAdLogged("Developer callback onInterstitialAdClose :b65f2b7e5c2d19"), 1)
        << "the interstitial ended after the screen was gone";
    EXPECT_EQ(engine->FindObjectOfType<CoinReward>(), nullptr);
    // Moving on (CloseCoinReward) would have brought the screen manager back.
    EXPECT_FALSE(Screens().GetGameObject().ActiveSelf()) << "the gone screen moved nothing on";
}

}  // namespace
