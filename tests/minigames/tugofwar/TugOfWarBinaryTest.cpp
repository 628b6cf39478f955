// Tug of war in the real binary, on a table of its levels only (a copy of the content), played by
// its bot: headless, whole levels through the game's own screens; and in the window under SDL's
// offscreen driver, where a player must see both teams in their colours either side of the gap,
// the power bar with its window, and before the first tap the hint.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

bool PlayerGreen(int r, int g, int b) {
    return g > 110 && g > r + 50 && g > b + 20 && r < 90;
}
bool EnemyPurple(int r, int g, int b) {
    return b > 120 && r > 70 && b > g + 60 && r > g + 30;
}
bool WindowYellow(int r, int g, int b) {
    return r > 220 && g > 190 && b < 120;
}
bool BarFill(int r, int g, int b) {
    bool green = g > 200 && r < 120 && b < 140;
    bool red = r > 220 && g < 90 && b < 90;
    return green || red;
}
bool White(int r, int g, int b) {
    return r > 240 && g > 240 && b > 240;
}

class TugOfWarBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"TugOfWar"};
};

TEST_F(TugOfWarBinaryTest, TheBotPlaysEveryLevelThroughTheGamesScreens) {
    for (int seed : {1, 2}) {
        m_game.ExpectEveryLevelPlayed(3, seed);
    }
}

TEST_F(TugOfWarBinaryTest, MidPullShowsBothTeamsTheBarAndItsWindow) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    // The bar stands on the right, below the game screen's buttons; the teams fill the rest.
    const int barX0 = 400, barX1 = 539, barY0 = 150, barY1 = 820;
    int fill = pic.Count(barX0, barY0, barX1, barY1, BarFill);
    int window = pic.Count(barX0, barY0, barX1, barY1, WindowYellow);
    int players = pic.Count(0, 480, 399, 959, PlayerGreen);
    int enemies = pic.Count(0, 0, 399, 480, EnemyPurple);
    int hint = pic.Count(20, 215, 420, 330, White);
    std::printf("mid-pull: fill %d, window %d, players %d, enemies %d, hint %d\n", fill, window, players,
                enemies, hint);
    EXPECT_GT(fill, 4000) << "the power bar is missing";
    EXPECT_GT(window, 1500) << "the window's edges are missing";
    EXPECT_GT(players, 5000) << "the player's green team is not in front";
    EXPECT_GT(enemies, 1500) << "the purple team is not across the gap";
    EXPECT_LT(hint, 300) << "the start hint is still up";
}

TEST_F(TugOfWarBinaryTest, BeforeTheFirstTapTheHintShows) {
    Picture pic;
    m_game.Shoot(90, "--seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    // Near the top, under the game screen's buttons, clear of its own "GET READY!" below.
    int hintText = pic.Count(20, 215, 420, 270, White);
    int hintYellow = pic.Count(20, 270, 420, 330, WindowYellow);
    std::printf("start: hint %d, yellow %d\n", hintText, hintYellow);
    EXPECT_GT(hintText, 800) << "no TAP TO PULL hint";
    EXPECT_GT(hintYellow, 200) << "no line on how to play";
}

}  // namespace
