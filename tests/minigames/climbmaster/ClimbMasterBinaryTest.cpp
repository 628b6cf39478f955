// Climb master in the real binary, on a table of its three walls only (a copy of the content): the
// bot climbs them headless through the game's own screens, and in the window (SDL's offscreen
// driver) a player sees the wall with its stones, the climber on the spear, the aiming mark, the
// finish line with the door above it and the height on the overlay.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class ClimbMasterBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"ClimbMaster"};
};

bool Sandstone(int r, int g, int b) {
    return r > 180 && g > 140 && b > 80 && b < 170 && r > g && g > b + 20;
}
bool StoneGrey(int r, int g, int b) {
    return r > 85 && r < 160 && std::abs(r - g) < 12 && b >= g && b - r < 25;
}
bool Suit(int r, int g, int b) {
    return g > 120 && g > r + 60 && g > b + 20;
}
bool Spear(int r, int g, int b) {
    return r > 140 && r < 200 && g > 90 && g < 140 && b < 90;
}
bool MarkGreen(int r, int g, int b) {
    return g > 210 && r < 120 && b < 140;
}
bool Door(int r, int g, int b) {
    return r > 140 && g < 90 && b < 80 && r > g + 60;
}
bool Yellow(int r, int g, int b) {
    return r > 220 && g > 200 && b < 90;
}

TEST_F(ClimbMasterBinaryTest, TheBotClimbsEveryWallThroughTheGamesScreens) {
    for (int seed : {1, 2}) {
        m_game.ExpectEveryLevelPlayed(3, seed);
    }
}

TEST_F(ClimbMasterBinaryTest, MidClimbShowsTheWallStonesClimberSpearMarkDoorAndHeight) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    const int w = pic.width, h = pic.height;
    int wall = pic.Count(0, 0, w - 1, h - 1, Sandstone);
    int stones = pic.Count(0, 0, w - 1, h - 1, StoneGrey);
    int suit = pic.Count(0, 0, w - 1, h - 1, Suit);
    int spear = pic.Count(0, 0, w - 1, h - 1, Spear);
    int height = pic.Count(w / 2, 140, w - 1, 200, Yellow);
    int mark = pic.Count(0, 0, w - 1, h - 1, MarkGreen);
    int door = pic.Count(0, 0, w - 1, h / 2, Door);
    std::printf("mid-climb: wall %d, stones %d, suit %d, spear %d, height %d, mark %d, door %d\n", wall,
                stones, suit, spear, height, mark, door);
    EXPECT_GT(wall, w * h / 5) << "the wall does not fill the view";
    EXPECT_GT(stones, 2000) << "no stones on the wall";
    EXPECT_GT(suit, 1500) << "no climber in green";
    EXPECT_GT(spear, 150) << "no spear";
    EXPECT_GT(height, 100) << "no height on the overlay";
    EXPECT_GT(mark, 150) << "no aiming mark where the spear would go in";
    EXPECT_GT(door, 800) << "no door above the finish line";
}

}  // namespace
