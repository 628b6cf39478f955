// The level-passing skip button: when it is offered, and what a granted skip video does.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "screens/GameScreen.h"
#include "screens/SkipButton.h"

namespace {

// A rewardedFill of 0 keeps a video from ever being ready, while 1 lets it load, so level and
// video can be varied independently.
struct VisibilityCase {
    const char* name;
    int level;
    double rewardedFill;
    bool visible;
};

class SkipButtonVisibilityTest : public ScreensFixture,
                                 public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(SkipButtonVisibilityTest, IsOfferedFromTheStartLevelWhileAVideoIsReady) {
    const VisibilityCase& c = GetParam();
    SetAds(c.rewardedFill);
    StartGame(c.level);
    StepSeconds(1);
    SkipButton* skip = Screens().GameScreen->GetComponentInChildren<SkipButton>();
    ASSERT_NE(skip, nullptr);
    // The rows for levels 2 and 3 lie on either side of this threshold; if the content changes it,
    // those rows must change too.
    EXPECT_EQ(skip->StartShowLevel, 3);
    EXPECT_EQ(skip->Button->ActiveSelf(), c.visible);
}

// NoVideoReady uses level 5, which is past the start level, so only the missing video can be what
// hides the button.
INSTANTIATE_TEST_SUITE_P(Cases, SkipButtonVisibilityTest,
                         ::testing::Values(VisibilityCase{"Level1", 1, 1, false},
                                           VisibilityCase{"Level2", 2, 1, false},
                                           VisibilityCase{"Level3", 3, 1, true},
                                           VisibilityCase{"Level7", 7, 1, true},
                                           VisibilityCase{"NoVideoReady", 5, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SkipButtonTest : public ScreensFixture {};

TEST_F(SkipButtonTest, StaysHiddenForTwoSecondsAfterAPressThenComesBackWhenTheVideoIsRefused) {
    // The video lasts 0.5 s, well under the 2 s wait, so the button still being hidden at the
    // first check comes from the press and not from a video that is still playing.
    SetAds(1, /*complete=*/0, /*videoSeconds=*/0.5);
    GamePlay& game = StartGame(4);
    StepSeconds(1);
    SkipButton& skip = *Screens().GameScreen->GetComponentInChildren<SkipButton>();
    ASSERT_TRUE(skip.Button->ActiveSelf());
    ASSERT_TRUE(Tap(skip.GetGameObject(), "OnClickSkip"));
    EXPECT_FALSE(skip.Button->ActiveSelf());
    StepSeconds(1.8);
    EXPECT_FALSE(skip.Button->ActiveSelf()) << "not within 2 s of the press";
    // Together the two waits reach about 3.3 s after the press, beyond the 2 s during which the
    // button stays hidden.
    StepSeconds(1.5);
    EXPECT_TRUE(skip.Button->ActiveSelf()) << "a refused video offers the skip again";
    EXPECT_EQ(game.GameState, GameState::Gaming);
    EXPECT_EQ(Profile().LevelNum(), 4);
}

TEST_F(SkipButtonTest, AGrantedVideoPassesTheLevelOnceHoweverOftenItIsTapped) {
    SetAds(1, 1, 0.5);
    GamePlay& game = StartGame(4);
    StepSeconds(1);
    SkipButton& skip = *Screens().GameScreen->GetComponentInChildren<SkipButton>();
    // The centre is read before the first tap because the press hides the button; Tap looks for a
    // visible button and would return false the second time, so the second tap goes to the bare
    // screen point.
    engine::Vector2 at = CentreOf(*skip.Button);
    ASSERT_TRUE(Tap(skip.GetGameObject(), "OnClickSkip"));
    TapAt(at);  // a second tap where it was, while the video is on its way
    StepSeconds(1.5);
    EXPECT_TRUE(game.IsSkipping);
    EXPECT_EQ(game.GameState, GameState::Result);
    EXPECT_EQ(Ads::Instance->LastRewardVideoLevel, 4);
    // Two taps must leave exactly one completion record; a second pass of the same level would
    // show up here as a count of 2.
    EXPECT_EQ(CountProgressions("Complete skip_get rewardVideo people score 4"), 1);
    StepSeconds(1);
    // The stored level moves one step, from 4 to 5, for the two taps.
    EXPECT_EQ(Profile().LevelNum(), 5);
}

}  // namespace
