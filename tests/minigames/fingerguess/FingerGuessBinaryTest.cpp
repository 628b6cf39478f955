// Finger guess in the real binary, on a table of finger guess levels only (a copy of the content),
// played by its bot: headless, whole games through the game's own screens; and in the window under
// SDL's offscreen driver, a screenshot in the middle of a game, where a player must see both hands,
// both rows of hearts and the three choices.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "render/OneGameWindow.h"

namespace {

namespace fs = std::filesystem;

class FingerGuessBinaryTest : public ::testing::Test {
  protected:
    // Runs the window for `frames` frames at 540 x 960 and reads its screenshot.
    void Shoot(int frames) {
        m_game.Shoot(frames, "--autoplay --seed 3", m_picture);
        width = m_picture.width;
        height = m_picture.height;
    }
    template <typename Fn>
    int Count(int x0, int y0, int x1, int y1, Fn&& test) const {
        return m_picture.Count(x0, y0, x1, y1, std::forward<Fn>(test));
    }

    OneGameWindow m_game{"FingerGuess"};
    int width = 0, height = 0;
    Picture m_picture;
};

bool Skin(int r, int g, int b) {
    return r > 200 && g > 150 && b > 100 && r > g && g > b && r - b > 40;
}
bool HeartRed(int r, int g, int b) {
    return r > 170 && g < 90 && b > 40 && b < 130;
}

TEST_F(FingerGuessBinaryTest, TheBotPlaysWholeGamesThroughTheGamesScreens) {
    for (int seed : {1, 2, 3}) {
        m_game.ExpectEveryLevelPlayed(2, seed);  // one outcome line per level, each a finished game
    }
}

TEST_F(FingerGuessBinaryTest, MidGameShowsBothHandsBothRowsOfHeartsAndTheChoices) {
    Shoot(420);
    if (IsSkipped() || HasFatalFailure()) return;
    const int w = width, h = height;
    // The rival's hand in the upper half, the player's below the middle.
    EXPECT_GT(Count(0, h / 8, w - 1, h / 2 - 40, Skin), 2500) << "no rival hand at the top";
    EXPECT_GT(Count(0, h / 2, w - 1, 3 * h / 4, Skin), 2500) << "no player hand below the middle";
    // Three red hearts for each side: near the top and above the choices.
    EXPECT_GT(Count(0, 90, w - 1, h / 4, HeartRed), 600) << "no rival hearts";
    EXPECT_GT(Count(0, 3 * h / 5, w - 1, 6 * h / 7, HeartRed), 600) << "no player hearts";
    // The choices along the bottom: blue rock on the left, orange scissors in the middle, green
    // paper on the right.
    EXPECT_GT(
        Count(0, 3 * h / 4, w / 3, h - 1, [](int r, int g, int b) { return b > 180 && r < 140 && g < 160; }),
        1500)
        << "no rock pedestal";
    EXPECT_GT(Count(w / 3, 3 * h / 4, 2 * w / 3, h - 1,
                    [](int r, int g, int b) { return r > 200 && g > 120 && g < 200 && b < 80; }),
              1500)
        << "no scissors pedestal";
    EXPECT_GT(Count(2 * w / 3, 3 * h / 4, w - 1, h - 1,
                    [](int r, int g, int b) { return g > 150 && r < 110 && b < 160; }),
              1500)
        << "no paper pedestal";
}

}  // namespace
