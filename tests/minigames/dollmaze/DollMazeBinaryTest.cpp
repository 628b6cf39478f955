// Doll maze in the real binary, on a table of its levels only (a copy of the content), played by its
// bot: headless, every template through the game's own screens; and in the window under SDL's
// offscreen driver, where a player must see the maze's walls, the dolls' cones, the character and,
// at the start, the tutorial.

#include <gtest/gtest.h>

#include <cstdio>

#include "render/OneGameWindow.h"

namespace {

class DollMazeBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"DollMaze"};
};

bool WallBlue(int r, int g, int b) {
    return b > 150 && r < 110 && g < 130 && b > r + 60;
}
bool Floor(int r, int g, int b) {
    return r > 200 && g > 190 && b > 160 && b < 215;
}
// The translucent yellow of a cone over the floor or a wall.
bool Cone(int r, int g, int b) {
    return (r > 225 && g > 200 && b < 150) ||
           (r > 140 && g > 130 && b > 100 && b < 170 && r > b + 30 && g > b + 20);
}
// The character's tracksuit, or the leaves of the plant it turns into.
bool Green(int r, int g, int b) {
    return g > 140 && r < 110 && b > 40 && b < 150 && g > b + 30;
}
bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}

TEST_F(DollMazeBinaryTest, TheBotPlaysEveryTemplateThroughTheGamesScreens) {
    for (int seed : {1, 2}) m_game.ExpectEveryLevelPlayed(3, seed);
}

TEST_F(DollMazeBinaryTest, AtTheStartTheMazeTheCharacterAndTheTutorialShow) {
    Picture pic;
    m_game.Shoot(150, "--seed 5", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int walls = pic.Count(0, 0, 539, 959, WallBlue);
    int floor = pic.Count(0, 0, 539, 959, Floor);
    // The camera keeps the character just below the middle of the screen.
    int player = pic.Count(200, 470, 340, 620, Green);
    int tutorial = pic.Count(60, 650, 480, 790, White);
    std::printf("start: walls %d, floor %d, player %d, tutorial %d\n", walls, floor, player, tutorial);
    EXPECT_GT(walls, 20000) << "no maze";
    EXPECT_GT(floor, 20000) << "no corridors";
    EXPECT_GT(player, 150) << "no character";
    EXPECT_GT(tutorial, 500) << "no tutorial";
}

TEST_F(DollMazeBinaryTest, MidPlayShowsTheMazeTheConesAndTheCharacter) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int walls = pic.Count(0, 0, 539, 959, WallBlue);
    int cones = pic.Count(0, 0, 539, 959, Cone);
    int player = pic.Count(200, 470, 340, 620, Green);
    std::printf("mid-play: walls %d, cones %d, player %d\n", walls, cones, player);
    EXPECT_GT(walls, 20000) << "the maze is missing";
    EXPECT_GT(cones, 3000) << "no cone in sight";
    EXPECT_GT(player, 150) << "the character is missing";
}

}  // namespace
