// Hopscotch in the real binary, on a table of hopscotch levels only (a copy of the content): whole
// levels played by the bot through the game's own screens, headless; and in the window under SDL's
// offscreen driver, what a player must see: the tiles with their shapes, the green one among them,
// the character, the three shape buttons at the bottom and the countdown.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class HopScotchBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"Hopscotch"};
};

// The safe tile's green, lit or in shade; bluer than the character's green suit.
bool SafeGreen(int r, int g, int b) {
    return g > 140 && r < 90 && b * 100 > g * 45 && b * 100 < g * 75;
}
// The cream of the other tiles and the white of the buttons.
bool Cream(int r, int g, int b) {
    return r > 200 && g > 195 && b > 170 && r - b < 45;
}
// The dark shape markers.
bool Ink(int r, int g, int b) {
    return r < 60 && g < 60 && b < 80 && b >= r;
}
bool CountdownYellow(int r, int g, int b) {
    return r > 220 && g > 195 && b < 130;
}
bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}

TEST_F(HopScotchBinaryTest, TheBotPlaysWholeLevelsThroughTheGamesScreens) {
    for (int seed : {1, 2}) m_game.ExpectEveryLevelPlayed(3, seed);
}

TEST_F(HopScotchBinaryTest, MidPathShowsTheTilesTheirShapesTheButtonsAndTheCountdown) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int green = pic.Count(0, 300, 539, 720, SafeGreen);
    int tiles = pic.Count(0, 300, 539, 720, Cream);
    int buttons = pic.Count(0, 720, 539, 900, Cream);
    int ink = pic.Count(0, 720, 539, 900, Ink);
    int countdown = pic.Count(140, 150, 400, 300, CountdownYellow);
    std::printf("mid-path: green %d, tiles %d, buttons %d, ink %d, countdown %d\n", green, tiles, buttons, ink,
                countdown);
    EXPECT_GT(green, 5000) << "no green tile";
    EXPECT_GT(tiles, 5000) << "no plain tile";
    EXPECT_GT(buttons, 25000) << "the shape buttons are missing";
    EXPECT_GT(ink, 8000) << "the buttons show no shapes";
    EXPECT_GT(countdown, 1500) << "the countdown is missing";
}

TEST_F(HopScotchBinaryTest, BeforeTheFirstPressTheStartTextSaysWhatToDo) {
    Picture pic;
    m_game.Shoot(120, "--autoplay --seed 3 --bot-skill 0", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int text = pic.Count(60, 180, 480, 320, White);
    int green = pic.Count(0, 300, 539, 720, SafeGreen);
    std::printf("start: text %d, green %d\n", text, green);
    EXPECT_GT(text, 2000) << "the start text is missing";
    EXPECT_GT(green, 5000) << "the first row has no green tile";
}

}  // namespace
