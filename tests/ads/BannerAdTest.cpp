// The banner keeper and the strip behind the banner: the first request 3 s after start, a retry a
// second after every request that showed nothing, no requests while show_ad forbids ads, and the
// strip's height from the banner metrics with one strip kept across scenes.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "engine/ui/RectTransform.h"

namespace {

using Sdk = platform::AdMediationSdk;

const std::string kBannerId = "b65f2b7d3a1c08";

class BannerAdTest : public AdsFixture {
  protected:
    void StartKeeper() {
        CreateAds();
        engine->CreateGameObject("BannerAd")->AddComponent<BannerAd>();
    }
};

TEST_F(BannerAdTest, AsksThreeSecondsAfterStartAndEverySecondUntilABannerShows) {
    Sdk::SetPlacementFill(kBannerId, 0);
    StartKeeper();
    StepSeconds(2.9);
    EXPECT_EQ(CountAdLogged("ShowBanner"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(CountAdLogged("ShowBanner"), 1);
    EXPECT_TRUE(BannerAd::Instance->IsRequiring());

    // Each request fails after the banner's load time (0.5 s) and is asked again 1 s later.
    StepSeconds(0.6);
    EXPECT_FALSE(BannerAd::Instance->IsRequiring());
    StepSeconds(0.7);
    EXPECT_EQ(CountAdLogged("ShowBanner"), 1);
    StepSeconds(0.4);
    EXPECT_EQ(CountAdLogged("ShowBanner"), 2);
    // About one request per 1.5 s (load time, the frames of the walk and the 1 s pause), without end.
    StepSeconds(15);
    EXPECT_GE(CountAdLogged("ShowBanner"), 10);
    EXPECT_LE(CountAdLogged("ShowBanner"), 13);

    Sdk::SetPlacementFill(kBannerId, 1);
    StepSeconds(2);
    EXPECT_TRUE(Sdk::IsBannerShowing(kBannerId));
    int asked = CountAdLogged("ShowBanner");
    StepSeconds(60);  // the SDK refreshes the banner by itself; nobody asks again
    EXPECT_EQ(CountAdLogged("ShowBanner"), asked);
    EXPECT_TRUE(AdLogged("Developer callback onAdAutoRefresh :" + kBannerId));
    EXPECT_TRUE(Ads::CanShowBanner);
}

TEST_F(BannerAdTest, AShownBannerIsAskedForOnceAndHidingReachesTheSdk) {
    StartKeeper();
    StepSeconds(4);
    EXPECT_EQ(CountAdLogged("ShowBanner"), 1);
    EXPECT_TRUE(AdLogged("Developer callback onAdImpress :" + kBannerId));
    EXPECT_TRUE(Sdk::IsBannerShowing(kBannerId));
    Ads::Instance->HideBanner();
    EXPECT_FALSE(Ads::CanShowBanner);
    EXPECT_FALSE(Sdk::IsBannerShowing(kBannerId));
}

TEST_F(BannerAdTest, NoBannerIsAskedForWhileShowAdIsOff) {
    // The remote values arrive after the keeper's first frame; the late "0" still holds it back.
    SetServices(R"({"analytics_remote": {"show_ad": "0"}, "analytics_remote_delay_s": 0.5})");
    StartKeeper();
    StepSeconds(20);
    EXPECT_EQ(CountAdLogged("ShowBanner"), 0);
    EXPECT_FALSE(Sdk::IsBannerShowing(kBannerId));
}

TEST_F(BannerAdTest, TheStripIsSizedFromTheBannerMetricsAndOneIsKeptAcrossScenes) {
    const char* strip = R"({"name": "%s",
        "components": [{"type": "Canvas"}, {"type": "UIBanner", "BannerCanvas": "%s", "Banner": "%s/Banner"}],
        "children": [{"name": "Banner", "components": [{"type": "RectTransform", "AnchorMin": [0, 0],
                      "AnchorMax": [1, 0], "SizeDelta": [0, 10]}]}]})";
    auto scene = [&](const char* name) {
        char buf[1024];
        std::snprintf(buf, sizeof buf, strip, name, name, name);
        return std::string(R"({"objects": [)") + buf + "]}";
    };
    WriteContent("Scenes/Main", scene("BannerCanvas"));
    WriteContent("Scenes/Next", scene("BannerCanvas2"));
    engine->LoadSceneNow("Main");
    Step(3);
    UIBanner* first = UIBanner::Instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(asset->BannerHeight, 35);
    EXPECT_FLOAT_EQ(first->Banner->SizeDelta.y, 55);
    EXPECT_FLOAT_EQ(first->Banner->AnchoredPosition.y, 27.5f);
    EXPECT_FLOAT_EQ(first->Banner->AnchoredPosition.x, 0);

    engine->LoadSceneNow("Next");
    Step(2);
    EXPECT_EQ(UIBanner::Instance, first);
    EXPECT_TRUE(engine->Find("BannerCanvas"));
    EXPECT_FALSE(engine->Find("BannerCanvas2"));
}

}  // namespace
