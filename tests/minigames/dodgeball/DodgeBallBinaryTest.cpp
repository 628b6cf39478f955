// Dodge ball in the real binary, on a table of its levels only (a copy of the content), played by its
// bot: headless, every template through the game's own screens; and in the window under SDL's
// offscreen driver, what a player must see mid-play: the dodger from behind on the court, the doll
// turret across it, the red ball in flight, the rack of balls with its counter and the hearts.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class DodgeBallBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"DodgeBall"};
};

bool Suit(int r, int g, int b) {
    return g > 110 && g < 215 && r < 90 && b < 140 && g > r + 50 && g > b + 20;
}
bool Ball(int r, int g, int b) {
    return r > 150 && g < 60 && b < 55 && r > 3 * g;
}
bool Wall(int r, int g, int b) {
    return g > 120 && b > 110 && r < 90 && g > r + 60;
}
bool Heart(int r, int g, int b) {
    return r > 190 && g < 90 && b > 60 && b < 130;
}
bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}

TEST_F(DodgeBallBinaryTest, TheBotPlaysEveryTemplateThroughTheGamesScreens) {
    for (int seed : {1, 2}) m_game.ExpectEveryLevelPlayed(3, seed);
}

TEST_F(DodgeBallBinaryTest, MidPlayShowsTheDodgerTheTurretTheBallsAndTheHearts) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int suit = pic.Count(100, 400, 440, 959, Suit);
    // Below the red warning banner: the rack beside the turret and the ball in flight.
    int balls = pic.Count(0, 260, 539, 959, Ball);
    int wall = pic.Count(0, 0, 539, 480, Wall);
    int hearts = pic.Count(0, 60, 270, 360, Heart);
    std::printf("mid-play: suit %d, balls %d, wall %d, hearts %d\n", suit, balls, wall, hearts);
    EXPECT_GT(suit, 3000) << "the dodger is missing";
    EXPECT_GT(balls, 800) << "no balls on the rack or in flight";
    EXPECT_GT(wall, 10000) << "no back wall behind the turret";
    EXPECT_GT(hearts, 150) << "the hearts are missing";
}

}  // namespace
