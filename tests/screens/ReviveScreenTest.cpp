// The revive screens: the 8 s count-down that moves on to the next level when left alone, the decline
// button that shows after 2 s, the retry video that pauses the count-down and restarts the same level
// when granted, and the fail stage's version with its count-down text and the enemy's shot.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameflow/Level.h"
#include "screens/CompleteScreen.h"
#include "screens/GameScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/ReviveScreen2.h"

namespace {

class ReviveScreenTest : public ScreensFixture {
  protected:
    // Fails the level and waits for the revive screen (0.3 s after the failure).
    ReviveScreen& FailLevel() {
        GamePlay::Instance->GameFail();
        StepSeconds(0.4);
        ReviveScreen* screen = Live<ReviveScreen>();
        // An EXPECT, because a fatal ASSERT returns without a value and does not compile in a
        // function that returns a reference.
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    float Fill(ReviveScreen& s) const { return s.CountdownBar->GetFillAmount(); }
};

TEST_F(ReviveScreenTest, LeftAloneItClosesAfterEightSecondsAndTheNextLevelLoads) {
    SetAds();
    GamePlay& game = StartGame(2);
    ReviveScreen& screen = FailLevel();
    EXPECT_FALSE(screen.BtnNoThank->ActiveSelf());
    StepSeconds(2.1);
    EXPECT_TRUE(screen.BtnNoThank->ActiveSelf()) << "the decline shows after 2 s";
    // The bar falls from 1 to 0 over 8 s, so 2.1 s leave 0.7375. The tolerance of 0.02 covers the
    // 0.1 s or so, 0.0125 of the bar, that the screen was already up when FailLevel returned.
    EXPECT_NEAR(Fill(screen), 1 - 2.1f / 8, 0.02);
    // Brings the wait to 2.1 + 5.9 = 8 s after FailLevel, just past the end of the count-down.
    StepSeconds(5.9);
    EXPECT_TRUE(screen.IsClose());
    EXPECT_FALSE(screen.IsRetry());
    StepSeconds(0.4);
    EXPECT_NE(Live<CompleteScreen>(), nullptr) << "declined: the completion screen, as after a pass";
    EXPECT_EQ(Profile().LevelNum(), 3);
    StepSeconds(4);
    EXPECT_EQ(game.GameState, GameState::Gaming);
    EXPECT_EQ(game.CurrentLevel, 3);
    // The completion screen is shared with a real pass, so this count makes sure that a declined
    // level is not logged as completed.
    EXPECT_EQ(CountProgressions("Complete game level 2"), 0) << "no pass analytics";
    EXPECT_EQ(Live<ReviveScreen>(), nullptr) << "the next level's game screen clears the popups";
}

TEST_F(ReviveScreenTest, DeclineMovesOnAndLaterPressesAreIgnored) {
    SetAds();
    StartGame(2);
    ReviveScreen& screen = FailLevel();
    StepSeconds(2.5);
    ASSERT_TRUE(Tap(screen.GetGameObject(), "OnClickNoThank"));
    EXPECT_TRUE(screen.IsClose());
    // The result of this tap is ignored on purpose: whether or not it reaches the button, no retry
    // may be counted.
    Tap(screen.GetGameObject(), "OnClickRetry");  // closing is final
    StepSeconds(0.5);
    EXPECT_EQ(CountProgressions("Fail click_retry times 2"), 0);
    EXPECT_EQ(Profile().LevelNum(), 3);
}

TEST_F(ReviveScreenTest, AGrantedRetryPausesTheCountdownAndRestartsTheSameLevel) {
    SetAds(1, 1, /*videoSeconds=*/3);
    GamePlay& game = StartGame(9);
    ReviveScreen& screen = FailLevel();
    StepSeconds(1);
    ASSERT_TRUE(Tap(screen.GetGameObject(), "OnClickRetry"));
    float paused = Fill(screen);
    Tap(screen.GetGameObject(),
        "OnClickRetry");  // a second tap while the video is on its way asks for nothing
    // The video lasts 3 s, so after 2 s it is still playing and the bar must stand where it was;
    // the next 2 s take it past its end.
    StepSeconds(2);
    EXPECT_TRUE(screen.IsRequesting());
    EXPECT_FLOAT_EQ(Fill(screen), paused) << "the count-down holds while the video plays";
    StepSeconds(2);
    // The granted retry restarts the level, and the restart clears the screen away.
    EXPECT_EQ(Live<ReviveScreen>(), nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(game.GameState, GameState::Gaming);
    EXPECT_EQ(game.CurrentLevel, 9);
    EXPECT_EQ(Profile().LevelNum(), 9);
    // Exactly one, although the button was tapped twice.
    EXPECT_EQ(CountProgressions("Fail click_retry times 9"), 1);
    EXPECT_EQ(Ads::Instance->LastRewardVideoLevel, 9) << "a paid retry holds back the interstitial";
    EXPECT_FALSE(Ads::Instance->CanPlayInterstitial(9));

    // Failing again brings the screen again: every showing is counted, the first one once.
    FailLevel();
    EXPECT_EQ(CountProgressions("Fail show_revive_screen times 9"), 2);
    EXPECT_EQ(CountProgressions("Fail show_revive_screen people 9"), 1);
}

// The first field becomes the test's name suffix, so it may hold only letters, digits and
// underscores. The other two go to SetAds, and a 0 in either one means that no reward is granted.
struct RefusedCase {
    const char* name;
    double fill;
    double complete;
};

class ReviveRefusedTest : public ReviveScreenTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ReviveRefusedTest, ARefusedOrMissingVideoLetsTheCountdownRunOnFromWhereItStopped) {
    const RefusedCase& c = GetParam();
    SetAds(c.fill, c.complete, /*videoSeconds=*/1);
    StartGame(2);
    ReviveScreen& screen = FailLevel();
    StepSeconds(1);
    ASSERT_TRUE(Tap(screen.GetGameObject(), "OnClickRetry"));
    float paused = Fill(screen);
    StepSeconds(1.6);
    EXPECT_FALSE(screen.IsRequesting());
    EXPECT_FALSE(screen.IsRetry());
    EXPECT_LT(Fill(screen), paused) << "running again";
    // In 1.6 s an uninterrupted count-down would lose 1.6 / 8 = 0.2 of the bar. Losing less than
    // that, but more than nothing, shows that it paused and then went on without starting over.
    EXPECT_GT(Fill(screen), paused - 1.6f / 8) << "from the fill where it stopped";
    StepSeconds(8);
    EXPECT_TRUE(screen.IsClose());
    EXPECT_EQ(Profile().LevelNum(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveRefusedTest,
                         ::testing::Values(RefusedCase{"NotWatchedToTheEnd", 1, 0},
                                           RefusedCase{"NoFill", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviveScreenTest, TheFailStageCountsDownInWholeSecondsAndTheEnemyFiresBeforeTheNextLevel) {
    // The last argument is a piece of JSON that starts with a comma so that it can follow other
    // entries; it selects the ReviveScreen2 version checked below.
    SetAds(1, 1, 2, R"(, "revive_ruler": "1")");
    GamePlay& game = StartGame(4);
    // The light is added by the test before the failure, so that there is one known light of the
    // level to find switched off.
    auto* levelLight = game.Level->GetGameObject().AddComponent<engine::Light>();
    game.GameFail();
    StepSeconds(0.35);
    auto* screen = Live<ReviveScreen2>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(levelLight->IsEnabled()) << "the level's lights go off with its cameras";
    EXPECT_EQ(screen->GetGameObject().GetTransform().Root().Position(), engine::Vector3(500, 0, 0));
    // A ReviveScreen2 is also found as a ReviveScreen, so getting the same object back shows that
    // the ordinary screen was not opened as well.
    EXPECT_EQ(Live<ReviveScreen>(), screen) << "no revive screen of the screen manager";
    EXPECT_FALSE(Screens().GameScreen->GetGameObject().ActiveSelf());
    Step();
    EXPECT_EQ(screen->CountdownText->GetText(), "8");
    // About 0.6 s are left after this wait, yet the text reads 1: the seconds are rounded up, so 0
    // appears only when the time is over.
    StepSeconds(7.3);
    EXPECT_EQ(screen->CountdownText->GetText(), "1") << "during the last second";
    StepSeconds(0.7);
    EXPECT_EQ(screen->CountdownText->GetText(), "0");
    EXPECT_TRUE(screen->IsClose());
    EXPECT_TRUE(screen->TouchMask->ActiveSelf());
    StepSeconds(0.5);
    EXPECT_TRUE(screen->EnemyAni->GetCurrentStateInfo().IsName("Fire"));
    // Closing and moving on are separate steps here: the screen is already closed, but the stored
    // level stays at 4 while the enemy fires.
    EXPECT_EQ(Profile().LevelNum(), 4) << "the level moves on after the shot";
    StepSeconds(4);
    EXPECT_EQ(Profile().LevelNum(), 5);
    EXPECT_EQ(game.CurrentLevel, 5);
    EXPECT_EQ(game.GameState, GameState::Gaming);
}

}  // namespace
