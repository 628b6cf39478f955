// When an ad task gives up waiting: never while its ad is on screen (a video longer than the limit
// is watched and rewarded), soon after the ad has left the screen when its close is lost (shown,
// counted, rewarded as the network reported), and after the limit only when the SDK never answers.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/TopOnInterstitial.h"

namespace {

using Sdk = platform::AdMediationSdk;

class AdTimeoutTest : public AdsFixture {};

TEST_F(AdTimeoutTest, AVideoLongerThanTheLimitIsWatchedToItsEndAndRewarded) {
    SetServices(R"({"ads": {"rewarded": {"show_s": 200}}})");
    Ads& ads = StartAds();
    // The test proves something only while the limit is shorter than the 200 s video.
    ASSERT_EQ(ads.TaskTimeout, 120);
    std::vector<Result> results;
    ads.ShowRewardedVideo(Record(results), AdPlacement::Coin);
    // 199 s is well past the limit of 120 s and 1 s short of the video's end.
    StepSeconds(199);
    EXPECT_TRUE(results.empty()) << "still playing";
    EXPECT_TRUE(Sdk::CurrentShownAd());
    StepSeconds(1.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].shown);
    EXPECT_TRUE(results[0].rewarded);
    // Neither the limit nor the wait for a missing close may have ended the task.
    EXPECT_FALSE(AdLogged("AdTask:Timeout(120)"));
    EXPECT_FALSE(AdLogged("AdTask:NoClose(4.5)"));
}

// One ad whose close callback is lost, with the reward the caller must still be told of.
struct LostCloseCase {
    const char* name;
    AdFormat format;
    double complete;  // chance the viewer watches a video to its reward
    bool rewarded;
};

// Runs the lost close once for each format and viewer outcome listed below.
class AdLostCloseTest : public AdsFixture, public ::testing::WithParamInterface<LostCloseCase> {};

TEST_P(AdLostCloseTest, EndsAsShownWithinTheGraceOnceTheAdLeavesTheScreen) {
    const LostCloseCase& c = GetParam();
    // The chance is spliced into the JSON as text, 1 becoming 1.000000. It applies to the rewarded
    // video only.
    SetServices(std::string(R"({"ads": {"faults": ["lost_callback"], "interstitial": {"show_s": 5},
                                         "rewarded": {"show_s": 15, "complete": )") +
                std::to_string(c.complete) + "}}}");
    Ads& ads = StartAds();
    std::vector<Result> results;
    if (c.format == AdFormat::Interstitial)
        ads.ShowInterstitial(Record(results));
    else
        ads.ShowRewardedVideo(Record(results), AdPlacement::Coin);
    // The same durations as in the settings above; change them together.
    const double playing = c.format == AdFormat::Interstitial ? 5 : 15;
    StepSeconds(playing);
    EXPECT_TRUE(results.empty());
    while (Sdk::CurrentShownAd()) Step();
    // The grace is measured from the first frame that finds the screen free. The 10 s bound below
    // keeps a task that never ends from hanging the test.
    const double gone = engine->GetClock().unscaledTime;
    while (results.empty() && engine->GetClock().unscaledTime - gone < 10) Step();
    ASSERT_EQ(results.size(), 1u);
    // The logged grace is 4.5 s, so 5 s leaves half a second for frame steps.
    EXPECT_LE(engine->GetClock().unscaledTime - gone, 5.0) << "the caller hears within 5 s";
    EXPECT_TRUE(results[0].shown);
    EXPECT_EQ(results[0].ad, Advertiser::TopOn);
    EXPECT_EQ(results[0].rewarded, c.rewarded);
    EXPECT_TRUE(ads.Tasks().empty());
    // Comparing the whole list shows that the interstitial was counted exactly once, despite the
    // lost close.
    if (c.format == AdFormat::Interstitial) {
        EXPECT_EQ(DesignEvents("Ad:inter_show"), std::vector<std::string>{"Ad:inter_show"});
    }

    // The next request is served as usual.
    StepSeconds(1);
    ads.ShowInterstitial(Record(results));
    // The fault is still on, so this ad too ends by the grace: 5 s on screen and about 4.5 s of
    // waiting fit into 12 s.
    StepSeconds(12);
    EXPECT_EQ(results.size(), 2u);
}

// The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Formats, AdLostCloseTest,
                         ::testing::Values(LostCloseCase{"Interstitial", AdFormat::Interstitial, 1, false},
                                           LostCloseCase{"WatchedVideo", AdFormat::RewardedVideo, 1, true},
                                           LostCloseCase{"UnwatchedVideo", AdFormat::RewardedVideo, 0,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTimeoutTest, AShowTheSdkNeverAnswersEndsWithNothingAfterTheLimit) {
    // While a video plays, an interstitial cannot show; under the fault its failure never comes.
    SetServices(R"({"ads": {"faults": ["lost_callback"], "rewarded": {"show_s": 60}}})");
    Ads& ads = StartAds();
    // Shorter than the 60 s video, so the interstitial's limit runs out while the video is still
    // playing.
    ads.TaskTimeout = 20;
    std::vector<Result> video, inter;
    ads.ShowRewardedVideo(Record(video), AdPlacement::Coin);
    StepSeconds(1);
    ads.ShowInterstitial(Record(inter));
    // The interstitial has waited 19.5 s here, just under its limit of 20 s; one more second takes
    // it over.
    StepSeconds(19.5);
    EXPECT_TRUE(inter.empty());
    StepSeconds(1);
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_FALSE(inter[0].shown);
    EXPECT_EQ(inter[0].ad, Advertiser::None);
    EXPECT_TRUE(AdLogged("AdTask:Timeout(20)"));
    // The video was asked for 21.5 s ago, which is also past the limit, but being on screen keeps
    // its task alive.
    EXPECT_TRUE(video.empty()) << "the video on screen is still waited for";
}

TEST_F(AdTimeoutTest, AShowThatFailsAfterItBeganGivesTheNextUnitTheWholeLimit) {
    // Two units for one placement, so that a failure of i1 leaves another to try. The factory must
    // be in place before StartAds creates the orchestrator.
    Ads::ParamFactories() = {{AdSdkParamFactoryAttribute(Advertiser::TopOn), [] {
                                  AdSdkParam p = Ads::CreateTopOnSDKParam();
                                  p.Units[AdPlacement::Interstitial] = {"i1", "i2"};
                                  return p;
                              }}};
    // Long enough for i1 to hold the screen through the whole test, at most about 231 s after the
    // start-up.
    SetServices(R"({"ads": {"interstitial": {"show_s": 500}}})");
    Ads& ads = StartAds();
    std::vector<Result> results;
    ads.ShowInterstitial(Record(results));
    // These 30 s make a wrongly kept start time visible: a limit counted from i1's show would end
    // about 90 s after the failure, not 120 s.
    StepSeconds(30);
    ASSERT_TRUE(ads.Tasks().size() == 1 && ads.Tasks()[0]->IsShowing()) << "i1 is on screen";
    // i1 reports a failed show after it began; i2's show, made while i1 still holds the screen, is
    // never answered.
    Sdk::Settings().lost_callback = true;
    auto* first = dynamic_cast<TopOnInterstitial*>(ads.GetUnits(AdPlacement::Interstitial));
    ASSERT_NE(first, nullptr);
    platform::AdSdkEvent failed;
    failed.format = platform::AdSdkFormat::Interstitial;
    failed.kind = platform::AdSdkEvent::Kind::ShowFail;
    failed.placementId = "i1";
    // The failure is handed straight to the unit, since the SDK's own callbacks are being lost.
    first->OnEvent(failed);
    const double failedAt = engine->GetClock().unscaledTime;
    StepSeconds(1);
    EXPECT_EQ(CountAdLogged("AdTask:NextCo:1"), 2) << "i2 was asked";
    while (results.empty() && engine->GetClock().unscaledTime - failedAt < 200) Step();
    ASSERT_EQ(results.size(), 1u) << "the task never ended";
    const double waited = engine->GetClock().unscaledTime - failedAt;
    // Together the two bounds place the end at one full limit after the failure, with 1 s for
    // frame steps.
    EXPECT_GE(waited, 120.0) << "i2 must get the whole limit";
    EXPECT_LE(waited, 121.0);
    EXPECT_FALSE(results[0].shown);
    EXPECT_EQ(results[0].ad, Advertiser::None);
    EXPECT_TRUE(AdLogged("AdTask:Timeout(120)"));
    EXPECT_FALSE(AdLogged("AdTask:NoClose(4.5)"));
}

}  // namespace
