// The fail screen's paid videos: a revive that pays holds back the interstitial in the level it
// revives, and so does a paid skip in the level it passes.

#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "screens/FailScreen.h"

namespace {

struct PaidVideoCase {
    const char* name;
    const char* operation;
    int levelAfter;  // the stored level once the video has paid
};

class FailScreenPaidVideoTest : public ScreensFixture, public ::testing::WithParamInterface<PaidVideoCase> {};

TEST_P(FailScreenPaidVideoTest, HoldsBackTheInterstitialInTheLevelItPaidFor) {
    SetAds(1, 1, /*videoSeconds=*/2);
    StartGame(9);
    GamePlay::Instance->GameFail();
    Screens().ShowFailUI();
    Step();
    FailScreen* screen = Live<FailScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap(screen->GetGameObject(), GetParam().operation));
    StepSeconds(4);
    EXPECT_EQ(Ads::Instance->LastRewardVideoLevel, 9);
    EXPECT_FALSE(Ads::Instance->CanPlayInterstitial(9));
    EXPECT_EQ(Profile().LevelNum(), GetParam().levelAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailScreenPaidVideoTest,
                         ::testing::Values(PaidVideoCase{"Revive", "OnClickVideoRevive", 9},
                                           PaidVideoCase{"Skip", "OnClickSkip", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
