// The ad orchestrator over the mediation SDK stand-in: the waterfall walk, exactly one callback per
// request whatever the SDK does, the analytics events of interstitials and rewarded videos, start-up
// with a network left out or failing, the inventory refresh and pause handling.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "ads/AdProvider.h"
#include "ads/AdsFixture.h"
#include "ads/TopOn.h"
#include "platform/ads/ConsentDialog.h"

namespace {

using Sdk = platform::AdMediationSdk;

class AdsTest : public AdsFixture {};

// ---------------------------------------------------------------------------------------------
// The waterfall.

struct ChainCase {
    const char* name;
    std::vector<double> fills;  // of the interstitial slots i1, i2, i3
    bool shown;
    const char* servedBy;  // the slot whose close ended the task
    int passedOn;          // units that were not ready
};

class AdsChainTest : public AdsFixture, public ::testing::WithParamInterface<ChainCase> {};

// Each case gives the three slots a fill of 0 or 1 and follows one request through them. With
// LaterReady, fills {0, 0, 1}, i1 and i2 each log Next, i3 logs Show and its close ends the task,
// so passedOn is 2. With NoneReady all three log Next, nothing is shown, and the single callback
// names Advertiser::None.
TEST_P(AdsChainTest, WalksTheChainToTheFirstReadyUnit) {
    const ChainCase& c = GetParam();
    // The factory has to be replaced before StartAds, because the provider gets its slots from it
    // at start-up. Only the interstitial list is overwritten; the other placements keep what
    // CreateTopOnSDKParam gives them.
    Ads::ParamFactories() = {{AdSdkParamFactoryAttribute(Advertiser::TopOn), [] {
                                  AdSdkParam p = Ads::CreateTopOnSDKParam();
                                  p.Units[AdPlacement::Interstitial] = {"i1", "i2", "i3"};
                                  return p;
                              }}};
    // fills counts from 0 and the slot names from 1, so fills[2] belongs to i3. The fills are in
    // place before StartAds, so loads made during start-up already meet them.
    for (int i = 0; i < 3; ++i) Sdk::SetPlacementFill("i" + std::to_string(i + 1), c.fills[i]);
    Ads& ads = StartAds();

    std::vector<Result> results;
    ads.ShowInterstitial(Record(results));
    StepSeconds(8);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].shown, c.shown);
    EXPECT_FALSE(results[0].rewarded);
    EXPECT_EQ(results[0].ad, c.shown ? Advertiser::TopOn : Advertiser::None);
    EXPECT_EQ(CountAdLogged("TopOnInterstitial:Next"), c.passedOn);
    EXPECT_EQ(CountAdLogged("TopOnInterstitial:Show"), c.shown ? 1 : 0);
    // The close line ends with the id of the slot that showed, which tells the units apart.
    // servedBy is null when nothing was shown, and it is tested first because a std::string must
    // not be built from a null pointer; all three ids then expect no line.
    for (const char* id : {"i1", "i2", "i3"})
        EXPECT_EQ(AdLogged(std::string("Developer callback onInterstitialAdClose :") + id),
                  c.servedBy && std::string(c.servedBy) == id)
            << id;
    EXPECT_TRUE(ads.Tasks().empty());
}

INSTANTIATE_TEST_SUITE_P(Chains, AdsChainTest,
                         ::testing::Values(ChainCase{"FirstReady", {1, 1, 1}, true, "i1", 0},
                                           ChainCase{"LaterReady", {0, 0, 1}, true, "i3", 2},
                                           ChainCase{"NoneReady", {0, 0, 0}, false, nullptr, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The request is accepted although no unit can be ready yet, and it still ends through the normal
// callback. The frame is compared exactly: asked in frame 10, answered in frame 12, neither inside
// the call nor a frame late.
TEST_F(AdsTest, ARequestBeforeTheSdkHasStartedEndsWithNothingTwoFramesLater) {
    Ads& ads = CreateAds();
    Step();  // start-up ran; the SDK answers later
    std::vector<Result> results;
    uint64_t asked = engine->GetClock().frameCount;
    ads.ShowRewardedVideo(Record(results), AdPlacement::Retry);
    EXPECT_TRUE(results.empty());
    Step(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].shown);
    EXPECT_EQ(results[0].ad, Advertiser::None);
    EXPECT_EQ(results[0].frame, asked + 2);
}

// CreateAds is used in place of StartAds so that readiness can be looked at before the first frame
// has run. The 1.5 s that follow let the SDK start and load its video.
TEST_F(AdsTest, VideoReadinessFollowsTheSlotsOfThePlacement) {
    Ads& ads = CreateAds();
    EXPECT_FALSE(ads.IsRewardedVideoReady(AdPlacement::Retry));
    StepSeconds(1.5);
    for (AdPlacement p : {AdPlacement::Coin, AdPlacement::Revive, AdPlacement::Retry, AdPlacement::SkipReward,
                          AdPlacement::CarSkin, AdPlacement::ShopVideo})
        EXPECT_TRUE(ads.IsRewardedVideoReady(p)) << AdPlacementName(p);

    // The one slot is shared, so while its video plays no placement has one ready.
    std::vector<Result> results;
    ads.ShowRewardedVideo(Record(results), AdPlacement::Coin);
    StepSeconds(1);
    EXPECT_FALSE(ads.IsRewardedVideoReady(AdPlacement::Revive));
    // With the second already spent, 17 s have passed since the request. That covers the 15 s
    // video, its close and the loading of the next one, which is why Revive has a video again.
    StepSeconds(16);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].shown && results[0].rewarded);
    EXPECT_TRUE(ads.IsRewardedVideoReady(AdPlacement::Revive));
}

// ---------------------------------------------------------------------------------------------
// Exactly one callback.

struct OnceCase {
    const char* name;
    const char* services;
    // The outcome as the fault alone would suggest. For LostCallback it is false here, and the
    // test turns it into true for the two full-screen formats.
    bool shown;
};

// Combine pairs each of the three formats with each of the six faults, which makes 18 cases. The
// fixture is the same for all of them; only the call that makes the request differs by format.
class AdsOnceTest : public AdsFixture,
                    public ::testing::WithParamInterface<std::tuple<AdFormat, OnceCase>> {};

TEST_P(AdsOnceTest, EveryRequestEndsInExactlyOneCallbackOnTheMainThread) {
    auto [format, c] = GetParam();
    // The faults are set before CreateAds, so start-up and the first loads already run under them.
    SetServices(c.services);
    Ads& ads = CreateAds();
    ads.TaskTimeout = 20;  // longer than the 15 s video
    StepSeconds(1.5);

    std::vector<Result> results;
    uint64_t asked = engine->GetClock().frameCount;
    if (format == AdFormat::Banner)
        ads.ShowBanner(Record(results));
    else if (format == AdFormat::Interstitial)
        ads.ShowInterstitial(Record(results));
    else
        ads.ShowRewardedVideo(Record(results), AdPlacement::Retry);
    EXPECT_TRUE(results.empty()) << "never inside the request";
    // Long enough for the slowest ending, the 20 s timeout, and for the 15 s video. The time left
    // over matters too: a second callback would arrive within it and make the size check fail.
    StepSeconds(40);

    // A full-screen ad whose close is lost was seen all the same: it ends as shown once it is off the
    // screen, with the reward the network reported. A banner's lost impression is only timed out.
    const bool lost = std::string(c.name) == "LostCallback";
    // LostCallback gives false for a banner and true for an interstitial or a rewarded video. For
    // the other five faults the format makes no difference and c.shown stands.
    const bool shown = c.shown || (lost && format != AdFormat::Banner);
    ASSERT_EQ(results.size(), 1u);
    // The test's own thread steps the frames, so it is the main thread here. The ForeignThread
    // case depends on this check: the SDK reports from another thread, and the callback must still
    // arrive on this one.
    EXPECT_EQ(results[0].thread, std::this_thread::get_id());
    EXPECT_GT(results[0].frame, asked);
    EXPECT_EQ(results[0].shown, shown);
    EXPECT_EQ(results[0].ad, shown ? Advertiser::TopOn : Advertiser::None);
    EXPECT_EQ(results[0].rewarded, shown && format == AdFormat::RewardedVideo);
    EXPECT_TRUE(ads.Tasks().empty());
    // The 20 in the text is the TaskTimeout set above, so the two have to be changed together.
    // Comparing with a condition, not just expecting the line, also proves that no other case ends
    // by running out of time.
    EXPECT_EQ(AdLogged("AdTask:Timeout(20)"), lost && format == AdFormat::Banner);
    EXPECT_EQ(AdLogged("AdTask:NoClose(4.5)"), lost && format != AdFormat::Banner);
}

INSTANTIATE_TEST_SUITE_P(
    FormatsAndFaults, AdsOnceTest,
    ::testing::Combine(
        ::testing::Values(AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo),
        ::testing::Values(
            OnceCase{
                "NoFill",
                R"({"ads": {"banner": {"fill": 0}, "interstitial": {"fill": 0}, "rewarded": {"fill": 0}}})",
                false},
            OnceCase{"LoadError", R"({"ads": {"faults": ["load_error"]}})", false},
            OnceCase{"ShowError", R"({"ads": {"faults": ["show_error"]}})", false},
            OnceCase{"DoubleCallback", R"({"ads": {"faults": ["double_callback"]}})", true},
            OnceCase{"LostCallback", R"({"ads": {"faults": ["lost_callback"]}})", false},
            OnceCase{"ForeignThread", R"({"ads": {"faults": ["foreign_thread"]}})", true})),
    [](const auto& info) {
        // Builds names such as BannerNoFill or RewardedLostCallback. GoogleTest requires them to
        // be unique within the suite and made of letters, digits and underscores, so both parts of
        // the tuple have to go in.
        AdFormat f = std::get<0>(info.param);
        std::string format = f == AdFormat::Banner         ? "Banner"
                             : f == AdFormat::Interstitial ? "Interstitial"
                                                           : "Rewarded";
        return format + std::get<1>(info.param).name;
    });

TEST_F(AdsTest, AFailureThatIsReportedTwiceMovesTheChainOnOnce) {
    // A failed show reported twice must not skip a unit: the second report finds no task.
    Ads::ParamFactories() = {{AdSdkParamFactoryAttribute(Advertiser::TopOn), [] {
                                  AdSdkParam p = Ads::CreateTopOnSDKParam();
                                  p.Units[AdPlacement::Interstitial] = {"i1", "i2"};
                                  return p;
                              }}};
    Ads& ads = StartAds();
    // Both faults are switched on after start-up and before the request, so every show in the
    // chain fails and each failure is reported twice.
    Sdk::Settings().show_error = true;
    Sdk::Settings().double_callback = true;
    std::vector<Result> results;
    ads.ShowInterstitial(Record(results));
    StepSeconds(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].shown);
    // Each report is heard (and logged) by both units of the format.
    EXPECT_EQ(CountAdLogged("Developer callback onInterstitialAdFailedToShow :i1"), 4);
    // Two reports heard by two units make four lines, for i2 just as for i1. If the duplicate
    // report of i1 moved the chain on again, i2 would be passed over and the three steps counted
    // below would not add up.
    EXPECT_EQ(CountAdLogged("Developer callback onInterstitialAdFailedToShow :i2"), 4);
    EXPECT_EQ(CountAdLogged("AdTask:NextCo:1"), 3);  // i1, i2, end of chain
}

TEST_F(AdsTest, ACallbackThatThrowsIsLoggedAndTheNextRequestStillWorks) {
    Ads& ads = StartAds();
    // The exception is thrown when the interstitial ends, inside the task's call to the requester.
    // It must stop there: the log line carries its text, and the second request shows that the
    // orchestrator was left in a usable state.
    ads.ShowInterstitial([](bool, bool, Advertiser) { throw std::runtime_error("screen gone"); });
    StepSeconds(6);
    EXPECT_TRUE(AdLogged("AdTask callback failed: screen gone"));
    std::vector<Result> results;
    ads.ShowRewardedVideo(Record(results), AdPlacement::Retry);
    StepSeconds(16);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].shown);
}

TEST_F(AdsTest, TheTaskStepsAreLogged) {
    Ads& ads = StartAds();
    // Marks the end of the start-up output, so that lines logged before the request cannot enter
    // the comparison.
    size_t from = m_lines.size();
    // An empty function is a valid callback: the task runs to OnFinished without anyone to tell.
    ads.ShowInterstitial({});
    StepSeconds(6);
    // LoggedAmong keeps just the listed lines, in the order they were logged. Comparing the whole
    // vector therefore checks order and number at once, while other lines in between do no harm.
    EXPECT_EQ(
        LoggedAmong({"[ads]ShowInterstitial", "[ads]TopOnInterstitial", "[ads]AdTask:NextCo:1",
                     "[ads]AdTask:NextCo:2:TopOnInterstitial", "[ads]TopOnInterstitial:Show",
                     "[ads]AdTask:OnFinished(TopOn, True, False)"},
                    from),
        (std::vector<std::string>{"[ads]ShowInterstitial", "[ads]TopOnInterstitial", "[ads]AdTask:NextCo:1",
                                  "[ads]AdTask:NextCo:2:TopOnInterstitial", "[ads]TopOnInterstitial:Show",
                                  "[ads]AdTask:OnFinished(TopOn, True, False)"}));
}

TEST_F(AdsTest, NoLogLinesWithoutTheDetailSwitch) {
    // Switched off before StartAds, because the loop below goes through every line since the test
    // began, start-up included.
    asset->ShowDetailAdLog = false;
    Ads& ads = StartAds();
    ads.ShowInterstitial({});
    StepSeconds(6);
    // rfind with position 0 can match only at the very start of the line, so this is a prefix
    // test; a line that merely contains the tag further on is allowed.
    for (const std::string& line : m_lines) EXPECT_NE(line.rfind("[ads]", 0), 0u) << line;
}

// ---------------------------------------------------------------------------------------------
// Rewarded videos and analytics.

struct VideoCase {
    const char* name;
    // Goes into the services document as rewarded.complete. The value decides the reward only:
    // with 0 the video still takes its 15 s and still counts as shown.
    double complete;
    bool rewarded;
};

class AdsVideoTest : public AdsFixture, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(AdsVideoTest, ARewardedVideoReportsWhetherTheRewardWasEarned) {
    // The setting is written before StartAds. std::to_string turns 1 into 1.000000, which JSON
    // reads as a number.
    SetServices(std::string(R"({"ads": {"rewarded": {"complete": )") + std::to_string(GetParam().complete) +
                "}}}");
    Ads& ads = StartAds();
    std::vector<Result> results;
    ads.ShowRewardedVideo(Record(results), AdPlacement::Retry);
    // The two waits enclose the end of the video: nothing after 14 s, exactly one result after 16
    // s.
    StepSeconds(14);
    EXPECT_TRUE(results.empty()) << "the video plays its 15 s";
    StepSeconds(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].shown);
    EXPECT_EQ(results[0].rewarded, GetParam().rewarded);
    EXPECT_EQ(results[0].ad, Advertiser::TopOn);
    // Rewarded videos send no ad event of their own; the screens send theirs.
    EXPECT_TRUE(DesignEvents("Ad:").empty());
    EXPECT_TRUE(DesignEvents("reward:").empty());
}

INSTANTIATE_TEST_SUITE_P(Videos, AdsVideoTest,
                         ::testing::Values(VideoCase{"WatchedToTheEnd", 1, true},
                                           VideoCase{"ClosedEarly", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AVideoClosedByTheViewerBeforeItsEndEarnsNothing) {
    Ads& ads = StartAds();
    std::vector<Result> results;
    ads.ShowRewardedVideo(Record(results), AdPlacement::Retry);
    StepSeconds(3);
    auto shown = Sdk::CurrentShownAd();
    // Stops the test when no ad is on the screen, since the next lines dereference the pointer.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Format, platform::AdSdkFormat::RewardedVideo);
    // 15 s of video less the 3 s stepped leave 12; the tolerance takes up the frames between the
    // request and the start of the video.
    EXPECT_NEAR(shown->RemainingSeconds(), 12, 0.1);
    shown->Close();
    Step(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].shown);
    EXPECT_FALSE(results[0].rewarded);
    EXPECT_FALSE(Sdk::CurrentShownAd());
}

TEST_F(AdsTest, InterstitialRequestsAndShowsAreSentToAnalytics) {
    Ads& ads = StartAds();
    std::vector<Result> results;
    ads.ShowInterstitial(Record(results));
    // No frame is stepped between the request and this check, so inter_click has to be sent inside
    // ShowInterstitial itself. inter_show may come only once the ad has been shown.
    EXPECT_EQ(DesignEvents("Ad:"), std::vector<std::string>{"Ad:inter_click"});
    StepSeconds(6);
    EXPECT_EQ(DesignEvents("Ad:"), (std::vector<std::string>{"Ad:inter_click", "Ad:inter_show"}));

    // One not shown: a request, no show.
    Sdk::Settings().show_error = true;
    // The events add up over the test, so the expected list below still begins with the pair from
    // the first request, and this request's result is results[1].
    ads.ShowInterstitial(Record(results));
    StepSeconds(1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].shown);
    EXPECT_EQ(DesignEvents("Ad:"),
              (std::vector<std::string>{"Ad:inter_click", "Ad:inter_show", "Ad:inter_click"}));
}

// ---------------------------------------------------------------------------------------------
// Start-up.

// A provider kind for a network that never finishes starting; it has no units.
class SilentProvider : public AdProvider {
  public:
    ::Advertiser Advertiser() const override { return ::Advertiser::AdMob; }
    // Sets IsIniting and ends without setting IsInited, so a provider of this kind would stay in
    // the middle of its start for good. The co_return is what makes the function a coroutine.
    engine::Routine Init(AdSdkParam) override {
        IsIniting = true;
        co_return;
    }
};

TEST_F(AdsTest, ANetworkWithoutParameterIsSkippedAndTheRestStartsAnyway) {
    // Placed in front of TopOn, so that the network without a parameter is met first and would
    // hold up TopOn if it were not skipped. No parameter factory is added for AdMob, which is the
    // condition under test.
    Ads::ProviderKinds().insert(Ads::ProviderKinds().begin(),
                                {Advertiser::AdMob, [] { return std::make_unique<SilentProvider>(); }});
    Ads& ads = StartAds();
    EXPECT_TRUE(Logged("[ads]未配置参数"));
    ASSERT_EQ(ads.Providers().size(), 1u);
    EXPECT_EQ(ads.Providers()[0]->Advertiser(), Advertiser::TopOn);
    EXPECT_EQ(ads.LastInterstitialLevel(), -100);
    EXPECT_LT(ads.StartTime(), 1.0);
    std::vector<Result> results;
    ads.ShowInterstitial(Record(results));
    StepSeconds(6);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].shown);
}

TEST_F(AdsTest, DisabledNetworksAndAdsOffCreateNoProvider) {
    // The counter doubles as the EnableAds value. Round 0 turns ads off with an empty list; round
    // 1 turns them on and disables TopOn by name, so each round has a single reason for the
    // missing provider.
    for (int disabled = 0; disabled < 2; ++disabled) {
        SCOPED_TRACE(disabled ? "TopOn disabled" : "ads off");
        // Both resets come before the asset is changed and StartAds is called, so that neither the
        // instance nor the SDK's call count of the first round reaches the second.
        RestartApp();
        ResetAds();
        asset->EnableAds = disabled;
        asset->ProductDisabledAdvertisers =
            disabled ? std::vector<std::string>{"TopOn"} : std::vector<std::string>{};
        Ads& ads = StartAds();
        EXPECT_TRUE(ads.Providers().empty());
        EXPECT_EQ(Sdk::InitCalls(), 0);
        std::vector<Result> results;
        ads.ShowRewardedVideo(Record(results), AdPlacement::Retry);
        // Without any provider a request takes the same course as one made too early: one
        // callback, two frames later, with nothing shown.
        Step(2);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].shown);
    }
}

TEST_F(AdsTest, AFailedSdkStartIsRetriedUntilItSucceeds) {
    SetServices(R"({"ads": {"faults": ["init_error"]}})");
    Ads& ads = StartAds();
    EXPECT_TRUE(AdLogged("Developer callback SDK initFail:init_error: the SDK failed to start"));
    EXPECT_FALSE(ads.IsRewardedVideoReady(AdPlacement::Retry));
    // One full interval brings the second attempt, which fails as well because the fault is still
    // set.
    StepSeconds(TopOn::InitRetrySeconds);
    EXPECT_EQ(Sdk::InitCalls(), 2);
    EXPECT_FALSE(ads.Providers()[0]->IsInited);

    Sdk::Settings().init_error = false;
    // The extra second leaves time for the SDK to answer the third attempt and to load a video,
    // which the readiness check needs.
    StepSeconds(TopOn::InitRetrySeconds + 1);
    EXPECT_EQ(Sdk::InitCalls(), 3);
    EXPECT_TRUE(ads.Providers()[0]->IsInited);
    EXPECT_TRUE(ads.IsRewardedVideoReady(AdPlacement::Retry));
    // Two more intervals would raise the count to 5 if the retry loop were still running.
    StepSeconds(TopOn::InitRetrySeconds * 2);
    EXPECT_EQ(Sdk::InitCalls(), 3) << "no retry once started";
}

TEST_F(AdsTest, AnEuropeanUserWithoutConsentIsAskedOnce) {
    for (const char* country : {"US", "DE"}) {
        SCOPED_TRACE(country);
        RestartApp();
        ResetAds();
        // The country has to be known before StartAds, since the consent question is decided
        // during start-up. DE brings up the dialog and logs location 1; US logs 2 and shows
        // nothing.
        SetServices(std::string(R"({"country": ")") + country + "\"}");
        StartAds();
        EXPECT_EQ(platform::ConsentDialog::IsShowing(), std::string(country) == "DE");
        EXPECT_TRUE(AdLogged(std::string("Developer callback didGetUserLocation(): ") +
                             (std::string(country) == "DE" ? "1" : "2")));
    }
}

TEST_F(AdsTest, ALaterOrchestratorDestroysItselfAndTheFirstKeepsServing) {
    Ads& first = StartAds();
    // The new object removes itself within the next two frames, so the pointer must not be used
    // after them. Finding the object by name is how the test looks for it afterwards.
    Ads* second = engine->CreateGameObject("Ads2")->AddComponent<Ads>();
    (void)second;
    Step(2);
    EXPECT_EQ(Ads::Instance, &first);
    EXPECT_FALSE(engine->Find("Ads2"));
    EXPECT_EQ(Sdk::InitCalls(), 1);
}

// ---------------------------------------------------------------------------------------------
// Inventory refresh and pause.

TEST_F(AdsTest, InventoryIsRefreshedEvery1800Seconds) {
    Ads& ads = StartAds();
    const std::string probe = "Developer TopOnInterstitial isReady load UnitId:b65f2b7e5c2d19";
    int before = CountAdLogged(probe);
    // StartAds has already used a little of the 1800 s, so the refresh falls between 1797.5 s and
    // 1799.5 s from here. Steps of 0.25 s keep the wait to 7190 frames.
    StepSeconds(1800 - 2.5, 0.25f);
    EXPECT_EQ(CountAdLogged("LoadIfNoAdsSchedule"), 0);
    StepSeconds(2, 0.25f);
    EXPECT_EQ(CountAdLogged("LoadIfNoAdsSchedule"), 1);
    EXPECT_EQ(CountAdLogged(probe), before + 1);
    // The refresh moves StartTime from below 1 s to its own time.
    EXPECT_NEAR(ads.StartTime(), 1800, 0.5);
    StepSeconds(1800, 0.25f);
    EXPECT_EQ(CountAdLogged("LoadIfNoAdsSchedule"), 2);
    EXPECT_EQ(CountAdLogged(probe), before + 2);
    // Rewarded videos are left to the SDK's own loading.
    EXPECT_EQ(CountAdLogged("Developer TopOnRewardedVideo isReady load UnitId:b65f2b7f8e4a2b"), 0);
}

TEST_F(AdsTest, PauseAndResumeReachTheProvidersOnlyAfterFiveQuietSeconds) {
    Ads& ads = StartAds();
    // The event is queued and delivered by the next Step. It comes too soon after start-up and is
    // dropped, not kept for later.
    engine->PostApplicationPause(true);
    Step();
    EXPECT_FALSE(AdLogged("OnApplicationPause: True")) << "within 5 s of start-up";

    // Together with the time StartAds took, these 4 s go past the 5 s limit.
    StepSeconds(4);
    const std::string probe = "Developer TopOnInterstitial isReady load UnitId:b65f2b7e5c2d19";
    engine->PostApplicationPause(true);
    Step();
    EXPECT_TRUE(AdLogged("OnApplicationPause: True"));
    EXPECT_EQ(CountAdLogged(probe), 0) << "nothing to do on pause";
    // Comes one frame after the pause and is still delivered: the quiet time counts from start-up
    // or a refresh, not from the last pause event.
    engine->PostApplicationPause(false);
    Step();
    EXPECT_TRUE(AdLogged("OnApplicationPause: False"));
    EXPECT_EQ(CountAdLogged(probe), 1) << "a resume loads what is missing";

    // Within 5 s of a refresh the events are dropped again.
    ads.LoadIfNoAdsSchedule();
    // The refresh just made starts the 5 s again, so this pause is dropped and the count stays at
    // the one from before.
    engine->PostApplicationPause(true);
    Step();
    EXPECT_EQ(CountAdLogged("OnApplicationPause: True"), 1);
}

}  // namespace
