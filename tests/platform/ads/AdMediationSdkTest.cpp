// The mediation SDK stand-in on its own: the services file's "ads" section, automatic loading and the
// events of a show in order and in a later frame, the viewer's close, the seeded fill, the faults, and
// the user's location.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/Random.h"
#include "platform/ServiceTestFixture.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/ConsentDialog.h"

namespace {

using Sdk = platform::AdMediationSdk;
using Kind = platform::AdSdkEvent::Kind;
using platform::AdSdkFormat;

class AdMediationSdkTest : public ServiceTestFixture {
  protected:
    void SetUp() override {
        ServiceTestFixture::SetUp();
        Sdk::ResetForTests();
    }
    void TearDown() override {
        // The base goes first here as well, so the engine is already gone when the SDK's state is
        // reset.
        ServiceTestFixture::TearDown();
        Sdk::ResetForTests();
    }
    // Records the events of a format (ad-source events left out) with the frame they arrived in.
    void Listen(AdSdkFormat format) {
        Sdk::Subscribe(format, [this](const platform::AdSdkEvent& e) {
            // Relies on the order of the enum: the ad-source kinds start at SourceAttempt and come
            // after the kinds compared here.
            if (e.kind >= Kind::SourceAttempt) return;
            events.push_back(e);
            // Read when the event arrives, so a test can tell a later frame from the one that made
            // the request.
            frames.push_back(engine->GetClock().frameCount);
            threads.push_back(std::this_thread::get_id());
        });
    }
    std::vector<Kind> Kinds() const {
        std::vector<Kind> out;
        for (auto& e : events) out.push_back(e.kind);
        return out;
    }
    // All three are emptied together, or their indices would no longer match.
    void Clear() {
        events.clear();
        frames.clear();
        threads.clear();
    }
    std::vector<platform::AdSdkEvent> events;
    std::vector<uint64_t> frames;
    std::vector<std::thread::id> threads;
};

TEST_F(AdMediationSdkTest, TheAdsSectionIsReadAndMistakesAreNamed) {
    auto s = platform::AdSettings::Parse(nlohmann::json::parse(R"({
        "interstitial": {"fill": 0.5, "load_s": 1, "show_s": 3},
        "rewarded": {"complete": 0.25}, "banner": {"load_s": 2},
        "faults": ["load_error", "foreign_thread"]})"));
    EXPECT_EQ(s.interstitial.fill, 0.5);
    EXPECT_EQ(s.interstitial.show_s, 3);
    EXPECT_EQ(s.rewarded.complete, 0.25);
    // Not given in the text above, so this is the default length of a rewarded show.
    EXPECT_EQ(s.rewarded.show_s, 15);
    EXPECT_EQ(s.banner.load_s, 2);
    EXPECT_TRUE(s.load_error && s.foreign_thread);
    EXPECT_FALSE(s.show_error || s.double_callback || s.lost_callback || s.init_error);

    // In order: an unknown section, two members that belong to other formats, a fill above 1, an
    // unknown fault, and a fault list that is not an array.
    for (const char* bad :
         {R"({"video": {}})", R"({"banner": {"show_s": 1}})", R"({"interstitial": {"complete": 1}})",
          R"({"rewarded": {"fill": 2}})", R"({"faults": ["slow"]})", R"({"faults": "lost_callback"})"}) {
        EXPECT_THROW(platform::AdSettings::Parse(nlohmann::json::parse(bad)), std::runtime_error) << bad;
    }
    try {
        platform::AdSettings::Parse(nlohmann::json::parse(R"({"banner": {"fil": 1}})"));
    } catch (const std::runtime_error& e) {
        // The known members listed are those of the format at fault, so a banner offers no show_s
        // or complete.
        EXPECT_STREQ(e.what(), "services file: ads: unknown member banner.fil (known: fill, load_s)");
    }
}

TEST_F(AdMediationSdkTest, AnInterstitialLoadsShowsForItsDurationAndReloads) {
    Listen(AdSdkFormat::Interstitial);
    Sdk::AddAutoLoadInterstitial({"i1"});
    EXPECT_FALSE(Sdk::IsInterstitialReady("i1"));
    // Long enough for the default load time; the same wait is used for loads throughout these
    // tests.
    StepSeconds(0.6);
    EXPECT_TRUE(Sdk::IsInterstitialReady("i1"));
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Load});

    Clear();
    uint64_t asked = engine->GetClock().frameCount;
    Sdk::ShowInterstitial("i1");
    EXPECT_TRUE(events.empty()) << "events come later, never inside the call";
    // The loaded ad is used up by the request itself, before any event has arrived.
    EXPECT_FALSE(Sdk::IsInterstitialReady("i1"));
    ASSERT_TRUE(Sdk::CurrentShownAd());
    EXPECT_EQ(Sdk::CurrentShownAd()->PlacementId, "i1");
    StepSeconds(4.9);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Show, Kind::VideoStart}));
    EXPECT_GT(frames[0], asked);
    // A show lasts 5 s by default, so 4.9 s in leaves 0.1; the tolerance allows for whole frames.
    EXPECT_NEAR(Sdk::CurrentShownAd()->RemainingSeconds(), 0.1, 0.02);
    // This passes the 5 s mark, where the end of the video and the close both arrive.
    StepSeconds(0.2);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Show, Kind::VideoStart, Kind::VideoEnd, Kind::Close}));
    EXPECT_FALSE(Sdk::CurrentShownAd());
    // No second request is made: a placement added for automatic loading fills itself again after
    // its show.
    StepSeconds(0.6);
    EXPECT_TRUE(Sdk::IsInterstitialReady("i1"));
    for (auto t : threads) EXPECT_EQ(t, std::this_thread::get_id());
}

TEST_F(AdMediationSdkTest, ShowingWhatIsNotLoadedFailsThroughTheFormatsFailureEvent) {
    Listen(AdSdkFormat::Interstitial);
    Listen(AdSdkFormat::RewardedVideo);
    Sdk::ShowInterstitial("nothing");
    Sdk::ShowRewardedVideo("nothing");
    Step();
    // Each format has its own failure kind, and both failures arrive in the next frame in the
    // order of the calls.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::ShowFail, Kind::VideoFail}));
    EXPECT_EQ(events[0].placementId, "nothing");
    EXPECT_FALSE(events[0].code.empty());
    EXPECT_FALSE(events[0].message.empty());
}

TEST_F(AdMediationSdkTest, TheFillDrawsRepeatWithTheSeed) {
    auto run = [this] {
        // The seed is set before anything loads, so both runs make their draws from the same
        // starting state.
        engine::Random::InitState(42);
        Sdk::ResetForTests();
        Sdk::Settings().interstitial.fill = 0.5;
        std::vector<bool> filled;
        for (int i = 0; i < 24; ++i) Sdk::AddAutoLoadInterstitial({"i" + std::to_string(i)});
        StepSeconds(0.6);
        for (int i = 0; i < 24; ++i) filled.push_back(Sdk::IsInterstitialReady("i" + std::to_string(i)));
        return filled;
    };
    auto first = run();
    EXPECT_EQ(run(), first);
    int n = int(std::count(first.begin(), first.end(), true));
    // Repeating alone would also hold if every load filled or none did. With 24 placements at 0.5
    // about 12 should fill, and 5 to 19 are accepted.
    EXPECT_GT(n, 4);
    EXPECT_LT(n, 20);
}

TEST_F(AdMediationSdkTest, TheFaultsActOnTheEventThatEndsAShow) {
    Listen(AdSdkFormat::RewardedVideo);
    Sdk::AddAutoLoadRewardedVideo({"r1"});
    StepSeconds(0.6);
    Clear();

    Sdk::Settings().double_callback = true;
    Sdk::Settings().foreign_thread = true;
    Sdk::ShowRewardedVideo("r1");
    // Covers the 15 s show and the reload after it, which is why Load ends the list.
    StepSeconds(16);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::VideoStart, Kind::Reward, Kind::VideoEnd, Kind::Close,
                                          Kind::Close, Kind::Load}));
    EXPECT_TRUE(events[3].rewarded && events[4].rewarded);
    // Only the two closes, at 3 and 4, move to another thread; the video's end before them and the
    // load after them stay on the test's.
    EXPECT_EQ(threads[2], std::this_thread::get_id());
    EXPECT_NE(threads[3], std::this_thread::get_id());
    EXPECT_NE(threads[4], std::this_thread::get_id());
    EXPECT_EQ(threads[5], std::this_thread::get_id());
    // The repeated close comes in a later frame, not right behind the first.
    EXPECT_GT(frames[4], frames[3]);

    Clear();
    // Clears the two earlier faults, so that the lost close is the only one at work. The reload
    // still follows it.
    Sdk::Settings() = {};
    Sdk::Settings().lost_callback = true;
    Sdk::ShowRewardedVideo("r1");
    StepSeconds(16);
    // The reward is reported on its own and is not lost with the close.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::VideoStart, Kind::Reward, Kind::VideoEnd, Kind::Load}));
}

TEST_F(AdMediationSdkTest, ABannerShowWaitsForItsLoadAndRefreshesWhileShown) {
    Listen(AdSdkFormat::Banner);
    // The banner was never added or loaded beforehand: asking to show it starts the load, and the
    // impression follows once it is there.
    Sdk::ShowBanner("b1", Sdk::BannerPosition::Bottom);
    StepSeconds(0.6);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Load, Kind::Impression}));
    EXPECT_TRUE(Sdk::IsBannerShowing("b1"));
    StepSeconds(Sdk::kBannerRefreshSeconds);
    EXPECT_EQ(Kinds(),
              (std::vector<Kind>{Kind::Load, Kind::Impression, Kind::AutoRefresh, Kind::Impression}));
    Sdk::HideBanner("b1");
    StepSeconds(Sdk::kBannerRefreshSeconds);
    // Two events from the first load and two from the refresh; a further full interval after
    // hiding adds none.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(AdMediationSdkTest, TheUserLocationFollowsTheCountry) {
    // The lower-case "fr" shows that case does not matter, and "NO" that the EU answer also covers
    // Norway, which is not a member state.
    for (auto [country, location] : {std::pair{"US", Sdk::kUserLocationOutOfEU},
                                     {"fr", Sdk::kUserLocationInEU},
                                     {"NO", Sdk::kUserLocationInEU}}) {
        SetServices(std::string(R"({"country": ")") + country + "\"}");
        int got = 0;
        Sdk::GetUserLocation([&got](int l) { got = l; });
        EXPECT_EQ(got, 0);
        // The answer comes with a frame, not inside the call. Stepping here also delivers it while
        // got, captured by reference, still exists.
        Step();
        EXPECT_EQ(got, location) << country;
    }
    EXPECT_EQ(Sdk::GetConsentLevel(), Sdk::kConsentUnknown);
    Sdk::ShowConsentDialog();
    Sdk::ShowConsentDialog();
    // The second request does not count as another showing while the first is unanswered.
    EXPECT_EQ(platform::ConsentDialog::TimesShown(), 1);
    platform::ConsentDialog::Answer(false);
    EXPECT_EQ(Sdk::GetConsentLevel(), Sdk::kConsentNonPersonalized);
}

}  // namespace
