// What a player of marbles must see, in the real window (render/WindowShot.h): gamenight runs a copy
// of the content whose tables hold only the marbles rows, with its bot playing, and the picture is
// read back. While the bar swings: both throwers, the opponent's orange marble on its red line, the
// coloured marks beside the lane, the player's blue marble in hand, the bar with its arrow and the
// hint. After the throw: the player's marble rolled past the red line onto its green line.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

bool Green(int r, int g, int b) {
    return g > 150 && r < 120 && b < 120;
}
bool Red(int r, int g, int b) {
    return r > 200 && g < 90 && b < 90;
}
bool Orange(int r, int g, int b) {
    return r > 200 && g > 90 && g < 170 && b < 80;
}
bool Blue(int r, int g, int b) {
    return b > 180 && r < 110 && g < 150;
}
bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}
bool Purple(int r, int g, int b) {
    return r > 80 && b > 120 && g < 90;
}
bool Suit(int r, int g, int b) {
    return g > 100 && r < 60 && b > 60 && g > b;
}

class MarblesScreenshotTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"Marbles"};
};

TEST_F(MarblesScreenshotTest, WhileTheBarSwingsTheLaneBothMarblesAndTheBarShow) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (::testing::Test::IsSkipped() || HasFatalFailure()) return;
    int barGreen = pic.Count(140, 740, 400, 820, Green);
    int barRed = pic.Count(140, 740, 400, 840, Red);
    int arrow = pic.Count(150, 770, 390, 930, White);
    int hint = pic.Count(40, 690, 500, 740, White);
    int redLine = pic.Count(120, 330, 420, 370, Red);
    int enemyMarble = pic.Count(280, 320, 370, 380, Orange);
    int playerMarble = pic.Count(100, 450, 300, 680, Blue);
    int marks =
        pic.Count(90, 250, 170, 500, [](int r, int g, int b) { return Green(r, g, b) || Red(r, g, b); });
    int player = pic.Count(60, 450, 270, 680, Suit);
    int enemy = pic.Count(300, 430, 480, 680, Purple);
    std::printf(
        "bar green %d red %d arrow %d hint %d, red line %d, marbles %d/%d, marks %d, throwers %d/%d\n",
        barGreen, barRed, arrow, hint, redLine, enemyMarble, playerMarble, marks, player, enemy);
    EXPECT_GT(barGreen, 300) << "the bar's middle is missing";
    EXPECT_GT(barRed, 150) << "the bar's ends are missing";
    EXPECT_GT(arrow, 150) << "no arrow on the bar";
    EXPECT_GT(hint, 400) << "the tap hint is missing";
    EXPECT_GT(redLine, 300) << "no red line where the opponent's marble rests";
    EXPECT_GT(enemyMarble, 60) << "the opponent's orange marble is missing";
    EXPECT_GT(playerMarble, 60) << "the player's blue marble is missing";
    EXPECT_GT(marks, 100) << "the lane's marks are missing";
    EXPECT_GT(player, 5000) << "the player in green is missing";
    EXPECT_GT(enemy, 5000) << "the opponent in purple is missing";
}

TEST_F(MarblesScreenshotTest, AWinningThrowRestsOnAGreenLinePastTheRedOne) {
    Picture pic;
    m_game.Shoot(690, "--autoplay --seed 3", pic);
    if (::testing::Test::IsSkipped() || HasFatalFailure()) return;
    // Seed 3 wins its first level: the green line lies above (beyond) the red one.
    int greenLine = pic.Count(180, 260, 360, 320, Green);
    int redLine = pic.Count(120, 330, 420, 370, Red);
    int playerMarble = pic.Count(180, 250, 360, 320, Blue);
    std::printf("won: green line %d, red line %d, marble %d\n", greenLine, redLine, playerMarble);
    EXPECT_GT(greenLine, 200) << "no green line beyond the red one";
    EXPECT_GT(redLine, 300) << "the red line is gone";
    EXPECT_GT(playerMarble, 60) << "the player's marble is not on its line";
}

TEST_F(MarblesScreenshotTest, EveryTemplatePlaysThroughTheBinaryWithOneOutcomeLineEach) {
    m_game.ExpectEveryLevelPlayed(3, 5);
}

}  // namespace
