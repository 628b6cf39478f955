// Obstacle jump in the real binary, on a table of its levels only (a copy of the content), played by
// its bot: headless, every template through the game's own screens; and in the window under SDL's
// offscreen driver, where a player must see the bar, every contestant, the ring that marks them and
// the count of rivals, and before the start the start screen.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class ObstacleJumpBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"ObstacleJump"};
};

bool BarRed(int r, int g, int b) {
    return r > 200 && g < 90 && b < 90;
}
bool PlayerBlue(int r, int g, int b) {
    return b > 170 && r < 90 && g > 70 && g < 150;
}
bool RingYellow(int r, int g, int b) {
    return r > 220 && g > 180 && b < 80;
}
bool Purple(int r, int g, int b) {
    return r > 100 && r < 160 && g < 100 && b > 180;
}
bool Pink(int r, int g, int b) {
    return r > 110 && g < 100 && b > 60 && r > b + 25;
}
bool Orange(int r, int g, int b) {
    return r > 200 && g > 110 && g < 160 && b < 60;
}
bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}

TEST_F(ObstacleJumpBinaryTest, TheBotPlaysEveryTemplateThroughTheGamesScreens) {
    for (int seed : {1, 2}) {
        m_game.ExpectEveryLevelPlayed(3, seed);
    }
}

TEST_F(ObstacleJumpBinaryTest, BeforeTheStartEveryContestantStandsAroundTheBar) {
    Picture pic;
    m_game.Shoot(75, "--autoplay --seed 5", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int bar = pic.Count(0, 380, 539, 600, BarRed);
    int player = pic.Count(180, 540, 360, 700, PlayerBlue);
    int ring = pic.Count(180, 600, 360, 700, RingYellow);
    int far = pic.Count(150, 280, 330, 400, Purple) + pic.Count(150, 280, 330, 400, Orange);
    int near = pic.Count(280, 540, 400, 680, Pink);
    int title = pic.Count(40, 660, 500, 710, RingYellow);
    std::printf("start: bar %d, player %d, ring %d, far %d, near %d, title %d\n", bar, player, ring, far,
                near, title);
    EXPECT_GT(bar, 3000) << "no bar across the arena";
    EXPECT_GT(player, 1500) << "no player in front";
    EXPECT_GT(ring, 300) << "no ring under the player";
    EXPECT_GT(far, 1200) << "no rivals across the bar";
    EXPECT_GT(near, 1000) << "no rival beside the player";
    EXPECT_GT(title, 800) << "no start screen";
}

TEST_F(ObstacleJumpBinaryTest, MidPlayShowsTheSweepingBarTheContestantsAndTheCount) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int bar = pic.Count(0, 250, 539, 800, BarRed);
    int player = pic.Count(100, 450, 440, 750, PlayerBlue);
    int rivals = pic.Count(0, 200, 539, 800, [](int r, int g, int b) {
        return Purple(r, g, b) || Pink(r, g, b) || Orange(r, g, b);
    });
    int count = pic.Count(150, 145, 390, 185, White);
    std::printf("mid-play: bar %d, player %d, rivals %d, count %d\n", bar, player, rivals, count);
    EXPECT_GT(bar, 2500) << "the bar is missing";
    EXPECT_GT(player, 1500) << "the player is missing";
    EXPECT_GT(rivals, 3000) << "the rivals are missing";
    EXPECT_GT(count, 300) << "the count of rivals is missing";
}

}  // namespace
