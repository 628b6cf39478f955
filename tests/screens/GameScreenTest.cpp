// The game screen's restart button: the interstitial it may ask for (from level 4 only), the restart
// that never waits for it, and the press that a decided level ignores.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Text.h"
#include "gameflow/Level.h"
#include "screens/GameScreen.h"

namespace {

class GameScreenTest : public ScreensFixture {};

// One restart: the level it starts from, and whether the tap should lead to a shown interstitial.
struct RestartCase {
    int level;
    bool interstitial;
};

class RestartButtonTest : public ScreensFixture, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartButtonTest, RestartsAtOnceAndAsksForAnInterstitialFromLevelFourOnly) {
    const RestartCase& c = GetParam();
    SetAds();
    GamePlay& game = StartGame(c.level);
    // Rules out pacing as the cause of a missing ad, so the zero expected at level 3 can only come
    // from the restart's own level rule.
    ASSERT_TRUE(Ads::Instance->CanPlayInterstitial(c.level)) << "the pacing itself allows one";
    ::Level* before = game.Level;

    ASSERT_TRUE(Tap(*engine->Find("UIManager"), "OnClickReset"));
    // The old pointer is only compared, not read through, since the reload may have replaced what
    // it points to.
    EXPECT_NE(game.Level, before) << "the level reloads at once, whatever the ad does";
    EXPECT_EQ(game.GameState, GameState::Gaming);
    EXPECT_EQ(game.ResetCount, 1);
    EXPECT_EQ(game.CurrentLevel, c.level);
    EXPECT_EQ(CountProgressions("Complete continuePage replay " + std::to_string(c.level)), 1);

    // The restart checks above come before this wait, so they hold without the ad having had these
    // two seconds to run.
    StepSeconds(2);
    EXPECT_EQ(CountAdLogged("ShowInterstitial"), c.interstitial ? 1 : 0);
    // At level 3 nothing is shown, so the record must still read -100; at level 4 it must read 4.
    EXPECT_EQ(Ads::Instance->LastInterstitialLevel(), c.interstitial ? c.level : -100)
        << "a shown interstitial is recorded for the level";
}

// Levels 3 and 4 sit on either side of the threshold, and 9 checks that the rule still holds
// further on.
INSTANTIATE_TEST_SUITE_P(Levels, RestartButtonTest,
                         ::testing::Values(RestartCase{3, false}, RestartCase{4, true},
                                           RestartCase{9, true}));

TEST_F(GameScreenTest, RestartIsIgnoredOnceTheLevelIsDecided) {
    SetAds();
    GamePlay& game = StartGame(5);
    // Failing decides the level before its pointer is taken, so the comparison below covers the
    // tap alone.
    game.GameFail();
    ::Level* before = game.Level;
    Tap(Screens().GameScreen->GetGameObject(), "OnClickReset");
    EXPECT_EQ(game.Level, before);
    EXPECT_EQ(game.ResetCount, 0);
    EXPECT_FALSE(Logged("reset game"));
    EXPECT_EQ(CountProgressions("Complete continuePage replay 5"), 0);
    EXPECT_EQ(CountAdLogged("ShowInterstitial"), 0);
}

TEST_F(GameScreenTest, ShowsTheLevelTitleAndHidesTheIdleOverlayWhenPlayBegins) {
    SetAds();
    StartGame(12);
    GameScreen& screen = *Screens().GameScreen;
    EXPECT_EQ(screen.LevelText->GetText(), "LEVEL 12");
    // Checked before play begins, so that the hidden state below is a real change made by
    // OnStartGame.
    EXPECT_TRUE(screen.IdleScreen->ActiveSelf());
    screen.OnStartGame();
    EXPECT_FALSE(screen.IdleScreen->ActiveSelf());
}

}  // namespace
