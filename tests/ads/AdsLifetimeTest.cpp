// The orchestrator going away with a request in flight: its task asks nothing more of it, the SDK's
// later events find the units gone, and no callback comes.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"

namespace {

using AdsLifetimeTest = AdsFixture;

TEST_F(AdsLifetimeTest, AVideoThatEndsAfterTheOrchestratorIsGoneCallsNobody) {
    platform::AdMediationSdk::Settings().rewarded.show_s = 2;
    Ads& ads = StartAds();
    std::vector<Result> results;
    ads.ShowRewardedVideo(Record(results), AdPlacement::Retry);
    Step(3);
    ASSERT_EQ(ads.Tasks().size(), 1u);
    ASSERT_TRUE(AdLogged("AdTask:NextCo:2:TopOnRewardedVideo")) << "the video is showing";
    engine->Destroy(&ads.GetGameObject());
    StepSeconds(4);
    EXPECT_EQ(Ads::Instance, nullptr);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(AdLogged("Developer callback onInterstitialAdClose :b65f2b7f8e4a2b"))
        << "the unit heard nothing after it was freed";
}

}  // namespace
