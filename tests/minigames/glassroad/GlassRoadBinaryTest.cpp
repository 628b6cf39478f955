// Glass road in the real binary, on a table of glass road levels only (a copy of the content): whole
// levels played by the bot through the game's own screens, headless; and in the window under SDL's
// offscreen driver, what a player must see: the bridge of tinted glass over the drop with the runner
// on it, the flash of the safe panels, and the timer on the overlay.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class GlassRoadBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"GlassRoad"};
};

// The tinted glass over the dark drop: a pale cyan, bluer than it is red.
bool Glass(int r, int g, int b) {
    return b > 120 && g > 100 && b > r + 40 && g > r + 25 && r < 170;
}
// The lit panel, brighter and bluer than the runner's green suit (the shop's first outfit).
bool Flash(int r, int g, int b) {
    return g > 220 && r < 110 && b > 80 && b < 150;
}
bool Suit(int r, int g, int b) {
    return g > 150 && g < 215 && r < 90 && b < 95 && g > b + 80;
}
bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}
bool Drop(int r, int g, int b) {
    return r < 70 && g < 75 && b > 45 && b < 120 && b > r + 15;
}

TEST_F(GlassRoadBinaryTest, TheBotPlaysWholeLevelsThroughTheGamesScreens) {
    // Two levels: under the sanitizers a run of the three comes close to the run's time limit.
    for (int seed : {1, 2}) {
        m_game.ExpectEveryLevelPlayed(2, seed);
    }
}

TEST_F(GlassRoadBinaryTest, TheFlashLightsTheSafePanelsOverTheDrop) {
    // The bot taps the runner about a second in; the flash holds for 1.5 s after that.
    Picture pic;
    m_game.Shoot(100, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int flash = pic.Count(0, 150, 539, 450, Flash);
    int glass = pic.Count(0, 150, 539, 450, Glass);
    int suit = pic.Count(150, 400, 390, 650, Suit);
    int drop = pic.Count(0, 0, 539, 959, Drop);
    std::printf("flash: flash %d, glass %d, suit %d, drop %d\n", flash, glass, suit, drop);
    EXPECT_GT(flash, 3000) << "no panel lights up";
    EXPECT_GT(glass, 3000) << "the unlit panels are missing";
    EXPECT_GT(suit, 1500) << "the runner is missing";
    EXPECT_GT(drop, 20000) << "no drop below the bridge";
}

TEST_F(GlassRoadBinaryTest, MidBridgeShowsTheRunnerOnTheGlassAndTheTimer) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int glass = pic.Count(0, 200, 539, 959, Glass);
    int suit = pic.Count(100, 400, 440, 959, Suit);
    int timer = pic.Count(140, 0, 400, 130, White);
    std::printf("mid-bridge: glass %d, suit %d, timer %d\n", glass, suit, timer);
    EXPECT_GT(glass, 6000) << "the glass panels are missing";
    EXPECT_GT(suit, 1500) << "the runner is missing";
    EXPECT_GT(timer, 400) << "the timer text is missing";
}

}  // namespace
