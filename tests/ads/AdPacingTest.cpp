// Interstitial pacing: the time rule and the level rule with their remote values, the per-country
// ruler of the remote configuration, the level of a paid-out rewarded video, the show_ad switch, and
// the real-time clock that a change of the device's wall clock does not move.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"

namespace {

class AdPacingTest : public AdsFixture {
  protected:
    // The orchestrator once the analytics service's remote values (if any) have arrived.
    Ads& StartWithRemote(const std::string& remote) {
        SetServices(R"({"analytics_remote": )" + remote + R"(, "analytics_remote_delay_s": 0.1})");
        Ads& ads = CreateAds();
        Step(12);
        return ads;
    }
};

TEST_F(AdPacingTest, TheTimeRuleCountsFromStartUpWithTheRemoteDefaults) {
    Ads& ads = StartWithRemote("{}");
    EXPECT_FALSE(ads.CanPlayInterstitial(2));
    EXPECT_FALSE(ads.CanPlayInterstitial(3)) << "15 s have not passed";
    EXPECT_TRUE(AdLogged("GetInterstitialConfig:0,3,15,1"));
    double start = ads.LastInterstitialTime;
    StepSeconds(15 - (Ads::PacingNow() - start) - 0.05);
    EXPECT_FALSE(ads.CanPlayInterstitial(3));
    StepSeconds(0.1);
    EXPECT_TRUE(ads.CanPlayInterstitial(3));
    EXPECT_FALSE(ads.CanPlayInterstitial(2));

    ads.PlayedInterstitialAds(3);
    EXPECT_FALSE(ads.CanPlayInterstitial(4));
    StepSeconds(15.1);
    EXPECT_TRUE(ads.CanPlayInterstitial(4));
}

struct LevelRuleCase {
    int played;  // level interval ("in_played")
    int last;    // level of the last interstitial
    int level;
    bool can;
};

class AdPacingLevelTest : public AdPacingTest, public ::testing::WithParamInterface<LevelRuleCase> {};

TEST_P(AdPacingLevelTest, TheLevelRuleCountsLevelsSinceTheLastInterstitial) {
    const LevelRuleCase& c = GetParam();
    Ads& ads = StartWithRemote(R"({"in_ruler": "1", "in_startlv": "4", "in_played": ")" +
                               std::to_string(c.played) + "\"}");
    if (c.last) ads.PlayedInterstitialAds(c.last);
    EXPECT_EQ(ads.CanPlayInterstitial(c.level), c.can);
    EXPECT_TRUE(AdLogged("GetInterstitialConfig:1,4,15," + std::to_string(c.played)));
}

INSTANTIATE_TEST_SUITE_P(Levels, AdPacingLevelTest,
                         ::testing::Values(LevelRuleCase{2, 5, 6, false}, LevelRuleCase{2, 5, 7, true},
                                           LevelRuleCase{1, 5, 6, true}, LevelRuleCase{1, 5, 5, false},
                                           LevelRuleCase{3, 0, 3, false},  // below the start level
                                           LevelRuleCase{3, 0, 4,
                                                         true}));  // the first one, at the start level

TEST_F(AdPacingTest, NoInterstitialInTheLevelOfAPaidOutVideo) {
    Ads& ads = StartWithRemote(R"({"in_ruler": "1"})");
    ads.LastRewardVideoLevel = 8;
    EXPECT_FALSE(ads.CanPlayInterstitial(8));
    EXPECT_TRUE(ads.CanPlayInterstitial(9));
    ads.PlayedInterstitialAds(9);
    EXPECT_FALSE(ads.CanPlayInterstitial(9)) << "the level rule with its default interval of 1";
    EXPECT_TRUE(ads.CanPlayInterstitial(10));
}

TEST_F(AdPacingTest, ShowAdOffForbidsEveryInterstitial) {
    Ads& ads = StartWithRemote(R"({"show_ad": "0", "in_ruler": "1"})");
    EXPECT_FALSE(ads.CanPlayInterstitial(50));
}

TEST_F(AdPacingTest, TheNewRulerTakesStartAndIntervalFromTheCountryDocument) {
    asset->EnableNewInterstitialRuler = true;
    SetServices(
        R"({"country": "TR", "analytics_remote": {"in_ruler": "1", "in_startlv": "2", "in_interval": "1"},
                    "analytics_remote_delay_s": 0.1,
                    "remote_config": {"ad_inter_country": "{\"5|30\": [\"tr\"], \"3|15\": [\"default\"]}"}})");
    Ads& ads = CreateAds();
    StepSeconds(1.5);  // the remote configuration is fetched and activated
    EXPECT_FALSE(ads.CanPlayInterstitial(4));
    EXPECT_TRUE(AdLogged("GetInterstitialConfig:0,5,30,1"));
    EXPECT_FALSE(ads.CanPlayInterstitial(5)) << "the time rule, 30 s";
    StepSeconds(29);
    EXPECT_TRUE(ads.CanPlayInterstitial(5));
}

TEST_F(AdPacingTest, AWallClockChangeNeitherOpensNorBlocksTheTimeRule) {
    Ads& ads = StartWithRemote("{}");
    // The device's clock jumps a day ahead: no interstitial before 15 s of real time.
    platform::WallClock::UseSimulated(kEpochMs + 86400000);
    EXPECT_FALSE(ads.CanPlayInterstitial(3));
    StepSeconds(15);
    // And a jump back does not hold the next one back.
    platform::WallClock::UseSimulated(kEpochMs - 86400000);
    EXPECT_TRUE(ads.CanPlayInterstitial(3));
}

}  // namespace
