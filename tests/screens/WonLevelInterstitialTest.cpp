// One won level asks for at most one interstitial: the completion screen leaves it to the coin
// reward that follows, which asks only when the player declined its video.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "screens/CoinReward.h"
#include "screens/VideoButton.h"

namespace {

struct WonCase {
    const char* name;
    bool watchVideo;
    int interstitials;
};

class WonLevelInterstitialTest : public ScreensFixture, public ::testing::WithParamInterface<WonCase> {
  protected:
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        double end = engine->GetClock().unscaledTime + seconds;
        while (!done() && engine->GetClock().unscaledTime < end) Step();
        return done();
    }
};

TEST_P(WonLevelInterstitialTest, TheCoinRewardAloneAsksAfterADeclinedVideo) {
    const WonCase& c = GetParam();
    SetAds();  // interstitials allowed at every level with no time between them
    GamePlay& game = StartGame(5);
    game.GameSuccess();
    CoinReward* reward = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (reward = engine->FindObjectOfType<CoinReward>()) != nullptr; }, 15));
    ASSERT_TRUE(StepUntil([&] { return reward->BtnNoThank->ActiveInHierarchy(); }, 3));
    if (c.watchVideo)
        TapOn(*reward->GetComponentInChildren<VideoButton>());
    else
        TapOn(*reward->BtnNoThank);
    ASSERT_TRUE(StepUntil([&] { return game.CurrentLevel == 6 && game.IsGameState(); }, 30));
    StepSeconds(1);
    EXPECT_EQ(CountAdLogged("ShowInterstitial"), c.interstitials);
    EXPECT_EQ(DesignEventsCount("Ad:inter_show"), c.interstitials);
    EXPECT_EQ(Profile().Coins.Value(), c.watchVideo ? 900 : 300);
}

INSTANTIATE_TEST_SUITE_P(Choices, WonLevelInterstitialTest,
                         ::testing::Values(WonCase{"DeclinedVideo", false, 1},
                                           WonCase{"WatchedVideo", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
